#include "EffectTest.h"

// These show their worth under the sanitizers, which also see what leaks.
namespace vexa::effects {
namespace {

using namespace testing;
using HostileScript = EffectTest;

TEST_F(HostileScript, MayCallEveryFunctionWithAnything) {
  runChecks(state, R"lua(
    local functions, seen = {}, {}
    local function collect(t)
      local names = table.keys(t)
      table.sort(names, function(a, b) return tostring(a) < tostring(b) end)
      for _, name in ipairs(names) do
        local value = t[name]
        if type(value) == "function" then functions[#functions + 1] = value end
        if type(value) == "table" and not seen[value] then seen[value] = true; collect(value) end
      end
    end
    local strings, tables = XLuaClass("", nil, string), XLuaClass("", nil, table)
    for _, stock in ipairs{"rep", "format", "pack"} do strings[stock] = nil end
    for _, stock in ipairs{"move", "insert", "unpack"} do tables[stock] = nil end
    collect{V2, V3, V4, M3, M4, Q, math, strings, tables, engine, engineui, audio, binding, LERPVec, Normalize,
            CrossProduct, DotProduct, XG_CastRay, XLuaClass, XEMultipleInheritanceRegister}
    assert(#functions > 400)

    local function fail() error({}) end
    local function samples()
      local loop, world = V3(), g_pXEngine:CreateWorld()
      loop.x = loop
      return {nil, false, 0, 3, -1, 0.5, 0 / 0, math.huge, math.maxinteger, math.mininteger, "", "%", "a\tb", fail,
              {}, {1, 2}, loop, V2(1), V3(1), M3(0), M4(0), M4(1), Q(1, 0, 0, 0), io.stdout, g_pXEngine, world,
              engine.Scene:new(), engine.DataListener:Create(), engine.Material.new{"a"}, engine.ValueHolder.new(),
              setmetatable({}, {__index = fail, __newindex = fail, __len = fail, __tostring = fail})}, 31
    end
    local pcall, random, randomseed, unpack = pcall, math.random, math.randomseed, table.unpack
    for number, f in ipairs(functions) do
      local values, count = samples()
      randomseed(number)
      pcall(f)
      for first = 1, count do
        for more = 0, 5 do
          local arguments = {values[first]}
          for i = 1, more do arguments[i + 1] = values[random(count)] end
          pcall(f, unpack(arguments, 1, more + 1))
        end
      end
    end
  )lua");
}

TEST_F(HostileScript, GetsAnErrorForEndlessRecursion) {
  runChecks(state, R"lua(
    fails("overflow", "local v = V2(); v.x = v; return tostring(v)")
    fails("overflow", [[local c = engine.Scene:new(); function c:onStart() _G_Director:PushScene(c) end
                        _G_Director:PushScene(c)]])
    engineui.GestureManager:On("click_action", function() g_pXEngine:Click(V2()) end)
    fails("already being dispatched", "coroutine.wrap(g_pXEngine.Click)(g_pXEngine, V2())")
  )lua");
}

TEST_F(HostileScript, CannotKeepAnEventFromOtherListenersOrStopTheEngine) {
  runChecks(state, R"lua(
    local dispatcher, listeners = _G_Director:GetEventDispatcher(), {}
    ticks = 0
    for i, handler in ipairs{
      function()
        listeners[1]:RegisterHandler("onTick", function() end)
        dispatcher:RemoveListener(listeners[2])
        collectgarbage()
        error("broken handler")
      end,
      function() ticks = ticks + 100 end,
      function() ticks = ticks + 1 end,
    } do
      listeners[i] = engine.DataListener:Create()
      listeners[i]:RegisterHandler("onTick", handler)
      dispatcher:AddListener(listeners[i])
    end
  )lua");
  EXPECT_THAT([&] { state.engine().tick(1); },
              ThrowsMessage<std::runtime_error>(HasSubstr("broken handler")));
  state.engine().tick(1);
  runChecks(state, "gives('2', ticks)");
}

TEST(HostileFinaliser, FindsNoFreedObjectAndKeepsNothingAlive) {
  std::weak_ptr<Dispatcher> dispatcher;
  {
    const EffectState state;
    dispatcher = state.engine().dispatcher;
    runChecks(state, R"lua(
      setmetatable({g_pXEngine:CreateWorld()}, {__gc = function(self) revived = self[1] end})
      collectgarbage()
      fails("World expected", "revived:IsAlive()")
      atClose = setmetatable({}, {__gc = function() kept = g_pXEngine:GetEventDispatcher() end})
    )lua");
  }
  EXPECT_TRUE(dispatcher.expired());
}

}  // namespace
}  // namespace vexa::effects
