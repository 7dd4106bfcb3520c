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

// `debug` reaches the upvalues of the runtime's own functions: the type tables and key names of the math
// values, the names of what a function forwards to.
TEST_F(HostileScript, GetsAnErrorForAReplacedUpvalue) {
  runChecks(state, R"lua(
    v = V3(1, 2, 3)
    debug.setupvalue(getmetatable(v).__add, 2, 42)
    fails("the table of XVECTOR3 in this function was replaced", "v + v")

    -- Lua's own functions trust theirs.
    local functions, stock = {}, {[math.random] = true, [math.randomseed] = true}
    local function collect(t, seen)
      for _, value in pairs(t) do
        if type(value) == "function" and debug.getupvalue(value, 1) and not stock[value] then
          functions[#functions + 1] = value
        end
        if type(value) == "table" and not seen[value] then seen[value] = true; collect(value, seen) end
      end
    end
    collect({V2, V3, V4, M3, M4, Q, math, string, table, engine, engineui, audio, binding, _G_Director,
             XLuaClass, XEWorldController, g_pXEngine, getmetatable(g_pXEngine)}, {})
    assert(#functions > 100)
    local arguments = {{}, {V3(1, 2, 3), V3(1, 2, 3)}, {M4(1), 2}, {"a", "b"}, {g_pXEngine, 1}}
    for _, f in ipairs(functions) do
      for index = 1, math.huge do
        local name, kept = debug.getupvalue(f, index)
        if not name then break end
        for _, other in ipairs{42, {}, V3(), function() return -7, 1e9 end} do
          debug.setupvalue(f, index, other)
          for _, given in ipairs(arguments) do pcall(f, table.unpack(given)) end
        end
        debug.setupvalue(f, index, kept)
      end
    end
  )lua");
}

// Lua does not check bytecode, so the state takes none, in any of the ways to load a chunk.
TEST_F(HostileScript, MayLoadTextChunksOnly) {
  runChecks(state, R"lua(
    local refusal = "attempt to load a binary chunk (mode is 't')"
    local dumped = string.dump(function(a) local t = {a, 2, "three"} return t[1] + #t end)
    local path = os.tmpname()
    package.path = path  -- Names every module.
    local function write(bytes)
      local file = assert(io.open(path, "wb"))
      file:write(bytes)
      file:close()
    end
    for round = 1, 3000 do
      math.randomseed(round)
      local bytes = {dumped:byte(1, -1)}
      for _ = 1, 1 + round % 4 do bytes[math.random(2, #bytes)] = math.random(0, 255) end
      local damaged = string.char(table.unpack(bytes))
      write(damaged)
      for _, loaded in ipairs{table.pack(load(damaged, "=m", "b")), table.pack(load(damaged)),
                              table.pack(loadfile(path)), table.pack(loadfile(path, "b", {})),
                              table.pack(pcall(dofile, path)), table.pack(pcall(require, "m" .. round))} do
        if loaded[1] then pcall(loaded[1], 1) end
        assert(tostring(loaded[2]):find("attempt to load a binary chunk", 1, true), loaded[2])
      end
    end

    gives(refusal .. "|" .. refusal, select(2, load(dumped)), select(2, load(dumped, "=d", "bt")))
    local pieces = {"return ", "...", " + 1"}
    gives("2|3|4|nil", load("return 2")(), load(function() return table.remove(pieces, 1) end)(2),
          load("return x", "=x", "bt", {x = 4})(), (load("return 5", "=x", "b")))
    write("return ... or 6")
    gives("6|7|6|text", loadfile(path)(), loadfile(path, "t", {})(7), dofile(path), (require("text")))
    os.remove(path)
  )lua");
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
