#include "EffectTest.h"

namespace vexa::effects {
namespace {

class FaceEffect : public EffectTest {
 protected:
  FaceEffect() {
    runChecks(state, R"lua(
      local names = {"flipx", "warpMat", "effectEnable", "effectMaskSize", "EffectMaskTextureSampler"}
      materials = {}
      local linked = {engine.FilterNode.new("bare")}
      for position = 2, 4 do
        materials[position] = engine.Material.new(names)
        linked[position] = engine.FilterNode.new("filter" .. position, materials[position])
      end
      node = engine.VariableScriptNode.new("faces", linked)
      function start(sender) return engine.Effect.Load(ASSETS .. "/face_segmentation", sender) end

      function mask(width, flipped)
        local texture = width and engine.Texture.new(width, 2 * width)
        return engine.MutableEntity.new(engine.TextureEntity.new(texture, M3(upTo(9)), flipped))
      end
      -- Runs a frame with this entity in the slot, and gives what the slot's material then has.
      function frame(slot, entity)
        g_pXEngine:SetMutableEntity(slot, entity)
        g_pXEngine:Tick(1 / 30)
        local function get(name) return materials[slot]:GetParameter(name) end
        local texture = get("EffectMaskTextureSampler")
        return get("effectEnable"), texture and texture:GetWidth(), get("effectMaskSize"), get("flipx")
      end
    )lua");
  }
};

TEST_F(FaceEffect, AnnouncesItsNodesAndOrdersItsSchema) {
  runChecks(state, R"lua(
    node:SetGraph(engine.Graph.new())
    local script = start(node):GetScript()
    gives("こんにちは、じゃ、まだね。|variableNode script event ready -\tfaces|Affect nodes count:\t4|\z
           =============Start=================|bare|filter2|filter2|filter3|filter3|filter4|filter4|\z
           =============End=================", printed())
    gives("-64|true|nil", node:GetGraph():GetSchema():GetOrder(), g_pXEngine:IsLogEnabled(), script._filter_params[1])
    assert(script._variableNode == node and script._event:GetSender() == node)
  )lua");
}

TEST_F(FaceEffect, BindsMasksThatComeAndGo) {
  runChecks(state, R"lua(
    local effect, invalid = start(node), mask(99)
    invalid:SetValid(false)
    g_pXEngine:SetMutableEntity(1, mask(99))
    gives("0|nil|nil|nil", frame(2, nil))
    gives("1|64|V{64 128}|1", frame(2, mask(64, true)))
    gives("M{{1 2 3 0} {4 5 6 0} {7 8 9 0} {0 0 0 1}}", materials[2]:GetParameter("warpMat"))
    for _, missing in ipairs{false, invalid, mask(nil), engine.MutableEntity.new()} do
      gives("0|64|V{64 128}|1", frame(2, missing or nil))
    end
    gives("1|32|V{32 64}|0", frame(2, mask(32)))
    gives("1|16|V{16 32}|0", frame(3, mask(16)))
    gives("nil|nil|nil|nil", frame(4, mask(16)))

    effect:Trigger()
    effect:Restore()
    effect:Release()
    gives("1|32|V{32 64}|0", frame(2, nil))
  )lua");
}

TEST_F(FaceEffect, ServesNoSlotWithoutASender) {
  runChecks(state, R"lua(
    local script = start(nil):GetScript()
    gives("nil|nil|nil|nil", frame(2, mask(64)))
    gives("nil|こんにちは、じゃ、まだね。", script:getAffectNodes(), printed())
    fails("cannot open", "engine.Effect.Load(ASSETS .. '/missing')")
  )lua");
}

}  // namespace
}  // namespace vexa::effects
