#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Fixture.h"
#include "scripting/effect_scripting/EffectState.h"

namespace vexa::debugger {
namespace {

using namespace testing;

const std::string kOk = "200 OK\n";

// A frame enters line 2, a click line 4.
constexpr std::string_view kScene = R"(local scene = XEWorldController:new("scene")
function scene:onTick(seconds) frames = seconds end
engineui.GestureManager:On("click_action", function(_, point)
  clicked = point
end)
_G_Director:PushScene(scene)
g_pXEngine:Tick(2)
g_pXEngine:Click(XVECTOR2(1, 2))
return)";

// A base of its own, so that the state is there before the fixture and after it.
struct WithEffects {
  effects::EffectState effects;
};

class EffectDebugging : public WithEffects, public Fixture {
 protected:
  EffectDebugging() : Fixture(effects) {}
};

TEST_F(EffectDebugging, StopsInTheFaceEffectDuringAFrameOfTheHostAndChangesWhatItBinds) {
  ASSERT_EQ(host("asset = [[" VEXA_SOURCE_DIR "/src/scripting/effect_scripting/assets/face_segmentation]]"),
            "");
  ASSERT_EQ(host(R"(
    material = engine.Material.new{"effectEnable", "warpMat"}
    engine.Effect.Load(asset, engine.VariableScriptNode.new("faces", {engine.FilterNode.new("blush", material)}))
    local mask = engine.TextureEntity.new(engine.Texture.new(64, 48), XMATRIX3(XMATRIX3.IDENTITY))
    g_pXEngine:SetMutableEntity(1, engine.MutableEntity.new(mask))
    torvix.basedir(asset .. "/blueprint/scripts/"))"),
            "");

  send(
      "SETW math.isM4(warp)\nRUN\nDELW 1\nEXEC return XVECTOR2(texture:GetWidth(), 1) * 2\nOVER\n"
      "EXEC warp = warp * 5\nSTACK\nRUN\nDONE\n");
  ASSERT_EQ(host("return torvix.start()"), "true");
  effects.engine().tick(1);

  EXPECT_EQ(host("return material:GetParameter('warpMat')._11, material:GetParameter('effectEnable')"),
            "5.0\t1.0");
  EXPECT_THAT(heard(),
              AllOf(ContainsRegex("^200 OK 1\n200 OK\n203 Paused ScriptSource.lua [0-9]+ 1\n"),
                    HasSubstr(values(R"("{x = 128.0, y = 2.0} --[[XVECTOR2(x=128, y=2)]]")")),
                    ContainsRegex(
                        R"(\{"bindMask","ScriptSource.lua".*XMATRIX4:\[ 5 0 0 0.*"segmentTextureParams")")));
}

TEST_F(EffectDebugging, FollowsALoadedScriptIntoTheHandlersOfItsEvents) {
  send(fmt::format("LOAD {} scene.lua\n{}", kScene.size(), kScene) +
       "SETB scene.lua 7\nRUN\nSTEP\nEXEC seconds = 3\nSETB scene.lua 4\nRUN\nEXEC point = point * "
       "2\nOUT\nRUN\nDONE\n");
  ASSERT_EQ(host("return torvix.loop()"), "true");
  EXPECT_EQ(heard(), "200 OK 0\n" + kOk + kOk + "202 scene.lua 7\n" + kOk + "202 scene.lua 2\n" + values("") +
                         kOk + kOk + "202 scene.lua 4\n" + values("") + kOk + "202 scene.lua 9\n" + kOk);
  EXPECT_EQ(host("return frames, clicked"), "3\tXVECTOR2(x=2, y=4)");

  // The debuggee's coroutine is gone when the host sends the next frame.
  host("collectgarbage()");
  effects.engine().tick(4);
  EXPECT_EQ(host("return frames"), "4.0");
}

}  // namespace
}  // namespace vexa::debugger
