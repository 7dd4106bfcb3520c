#include "EffectTest.h"
#include "scripting/lua/State.h"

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

    -- Lua's own math.random and math.randomseed trusted theirs, and so did the functions that gmatch and wrap
    -- give.
    local functions = {string.gmatch("k=v, x=y", "(%w+)=(%w+)"), coroutine.wrap(function(...)
      while true do coroutine.yield(...) end
    end)}
    local function collect(t, seen)
      for _, value in pairs(t) do
        if type(value) == "function" and debug.getupvalue(value, 1) then
          functions[#functions + 1] = value
        end
        if type(value) == "table" and not seen[value] then seen[value] = true; collect(value, seen) end
      end
    end
    collect({V2, V3, V4, M3, M4, Q, math, string, table, engine, engineui, audio, binding, _G_Director,
             XLuaClass, XEWorldController, g_pXEngine, getmetatable(g_pXEngine)}, {})
    assert(#functions > 100)
    local arguments = {{}, {V3(1, 2, 3), V3(1, 2, 3)}, {M4(1), 2}, {"a", "b"}, {g_pXEngine, 1}, {1, 10}}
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

// Lua's own io knows a file by its metatable, and trusts the registry's default files and the upvalues of
// its lines iterators. The runtime's knows the streams that io made by their blocks.
TEST_F(HostileScript, GetsAnErrorForAForgedFile) {
  runChecks(state, R"lua(
    local files, registry = debug.getmetatable(io.stdout), debug.getregistry()
    path = os.tmpname()
    local file = assert(io.open(path, "w"))
    file:write("1\n2\n")
    file:close()
    local function forge(value) return debug.setmetatable(value, files) end
    local behaviour, worlds = debug.getmetatable(g_pXEngine), {}
    local function forgeries()
      worlds[#worlds + 1] = g_pXEngine:CreateWorld()
      return {forge(worlds[#worlds]), forge(select(2, debug.getupvalue(string.gmatch("a", "a"), 1))),
              forge(select(2, debug.getupvalue(io.lines(path), 1))), forge({})}
    end
    forged = forgeries()
    for _, misuse in ipairs{"forged[i]:close()", "forged[i]:write('x')", "forged[i]:read()", "forged[i]:lines()",
                            "forged[i]:seek()", "forged[i]:setvbuf('no')", "forged[i]:flush()",
                            "tostring(forged[i])", "io.close(forged[i])", "io.output(forged[i])",
                            "io.input(forged[i])", "debug.getmetatable(io.stdout).__close(forged[i])"} do
      for index = 1, #forged do
        i = index
        fails("FILE* expected", misuse)
      end
    end
    for _, other in ipairs(forged) do
      gives("nil", io.type(other))
      files.__gc(other)
    end

    registry["FILE*"] = behaviour
    forge(g_pXEngine)
    fails("FILE* expected", "io.close(g_pXEngine)")
    registry["FILE*"] = nil
    fails("the metatable of files was replaced", "io.open(path)")
    registry["FILE*"] = files
    debug.setmetatable(g_pXEngine, behaviour)

    for default, uses in pairs{_IO_input = {"io.read()", "io.lines()"},
                               _IO_output = {"io.write('x')", "io.flush()", "io.close()"}} do
      local kept = registry[default]
      for _, other in ipairs{{}, 42, g_pXEngine, forgeries()[2]} do
        registry[default] = other
        for _, use in ipairs(uses) do fails("the default", use) end
      end
      registry[default] = kept
    end

    -- A stream that loses its metatable is still known until it is collected, and then no more.
    for _ = 1, 200 do
      local lost = io.tmpfile()
      lost:close()
      debug.setmetatable(lost, nil)
    end
    collectgarbage()
    for _ = 1, 200 do
      for _, other in ipairs(forgeries()) do assert(not pcall(other.write, other, "x")) end
    end

    local opened = assert(io.open(path))
    for _, lines in ipairs{function() return io.lines(path) end, function() return opened:lines("l") end} do
      for _, other in ipairs{42, {}, forgeries()[1], select(2, debug.getupvalue(string.gmatch("a", "a"), 1))} do
        next = lines()
        debug.setupvalue(next, 1, other)
        fails("the state of these lines was replaced", "next()")
        next = lines()
        debug.setuservalue(select(2, debug.getupvalue(next, 1)), other, 1)
        fails("the file of these lines was replaced", "next()")
      end
      next = lines()
      debug.setupvalue(next, 1, select(2, debug.getupvalue(lines(), 1)))
      gives("1", next())
    end
    opened:close()
    os.remove(path)
    for _, world in ipairs(worlds) do debug.setmetatable(world, behaviour) end
  )lua");
}

// The runtime's math.random, string.gmatch and coroutine.wrap keep their state where no upvalue reaches it,
// and otherwise are Lua's own.
TEST_F(HostileScript, ReplacesLuaOwnFunctionsThatTrustTheirUpvaluesByTheSame) {
  const std::vector<std::string> chunks = {R"lua(
    local drawn = {}
    for _, seeds in ipairs{{42}, {-7, 3}, {0}, {math.maxinteger, math.mininteger}} do
      drawn[#drawn + 1] = table.concat({math.randomseed(table.unpack(seeds))}, ",")
      for _, range in ipairs{{}, {0}, {6}, {1, 1000}, {-5, 5}, {math.mininteger, math.maxinteger}, {1, 2^40}} do
        for _ = 1, 20 do drawn[#drawn + 1] = tostring(math.random(table.unpack(range))) end
      end
    end
    for _, wrong in ipairs{{2, 1}, {1, 2, 3}, {1.5}, {"a"}} do
      drawn[#drawn + 1] = select(2, pcall(math.random, table.unpack(wrong)))
    end
    drawn[#drawn + 1] = select("#", math.randomseed())
    return table.concat(drawn, " ")
  )lua",
                                           R"lua(
    local found = {}
    for _, case in ipairs{{"a^b^^b", "^b"}, {"k=v, x=y", "(%w+)=(%w+)"}, {"abc", ""}, {"hello world", "%a*"},
                          {"abc", "()"}, {"abcabc", "b", 3}, {"abcabc", "b", -2}, {"abc", ".", 10},
                          {"abc", ".", -10}, {"abc", ".", 0}, {123, "%d"}, {"x", "("}, {"x", "%"}, {{}, "x"}} do
      local ok, message = pcall(function()
        for a, b in string.gmatch(table.unpack(case)) do found[#found + 1] = a .. "/" .. tostring(b) end
      end)
      found[#found + 1] = tostring(message)
    end
    return table.concat(found, " ")
  )lua",
                                           R"lua(
    local told, path, other = {}, os.tmpname(), os.tmpname()
    local function tell(...)
      for i = 1, select("#", ...) do
        told[#told + 1] = tostring((select(i, ...))):gsub("0x%x+", "address"):gsub("[%w/]*lua_%w+", "name")
      end
    end
    local file = assert(io.open(path, "w+"))
    tell(io.type(file), io.type(io.stdout), io.type(42), tostring(file):sub(1, 6))
    tell(file:write("12 3.5 x\n", 7, "\nlast"), file:seek("set"), file:read("n", "n", "l", "L", 1, "a"))
    tell(file:seek("set", 3), file:read(0), file:seek("end"), file:read(0), file:setvbuf("full", 64), file:flush())
    file:seek("set")
    for a, b in file:lines(1, "l") do tell(a, b) end
    file:seek("set")
    tell(pcall(function() for line in file:lines("x") do tell(line) end end))
    file:seek("set")
    local lines = file:lines()
    tell(lines(), file:close(), io.type(file), tostring(file), pcall(lines))
    tell(pcall(file.write, file, "x"), pcall(file.lines, file), pcall(io.close, file), pcall(io.lines, path, {}))
    for line in io.lines(path) do tell(line) end
    for number in io.lines(path, "n") do tell(number) end
    local iterate, _, _, closes = io.lines(path, "L")
    tell(select("#", io.lines(path)), iterate(), iterate(), iterate(), iterate(), io.type(closes), pcall(iterate))
    tell(io.open("/nowhere/at/all"))
    tell(pcall(io.lines, "/nowhere/at/all"), pcall(io.input, "/nowhere/at/all"), pcall(io.open, path, "q"))
    tell(pcall(io.close), pcall(io.input, {}), pcall(io.output, true), pcall(io.type))
    tell(pcall(io.lines, path, ("l"):rep(251):byte(1, -1)), pcall(io.lines, path, ("l"):rep(250):byte(1, -1)))
    tell(io.type(io.output(other)), io.write("to ", "the ", "default"), io.close(), pcall(io.write, "x"))
    io.output(io.stdout)
    tell(io.type(io.input(other)), io.read("l"), io.read("l"), io.input(path) ~= io.stdin, io.read("n", "n"))
    for line in io.lines() do tell(line) end
    tell(io.close(io.input()), io.input(io.stdin) == io.stdin, io.input() == io.stdin)
    local popen = io.popen("echo from a process")
    tell(popen:read("a"), popen:close())
    tell(io.type(io.tmpfile()), pcall(io.popen, "true", "x"))
    os.remove(path)
    os.remove(other)
    return table.concat(told, " ")
  )lua",
                                           R"lua(
    local said = {}
    local co = coroutine.wrap(function(a) local b = coroutine.yield(a + 1); error("boom " .. b) end)
    said[#said + 1] = co(1)
    for _, wrapped in ipairs{co, co, coroutine.wrap(function() error({}) end),
                             coroutine.wrap(function() error("deep", 2) end), coroutine.wrap(select), 42} do
      said[#said + 1] = type((select(2, pcall(wrapped, 5))))
      said[#said + 1] = tostring((select(2, pcall(wrapped, 5)))):gsub("table: .*", "table")
    end
    said[#said + 1] = select("#", coroutine.wrap(function(...) return ... end)(1, nil, 3, nil))
    said[#said + 1] = select(2, pcall(coroutine.wrap, 1))
    return table.concat(said, " ")
  )lua"};
  const auto run = [](lua_State* L, const std::string& chunk) {
    EXPECT_EQ(luaL_dostring(L, chunk.c_str()), LUA_OK) << lua_tostring(L, -1);
    return std::string(lua_tostring(L, -1));
  };
  const lua::State own;
  for (const auto& chunk : chunks) EXPECT_EQ(run(state, chunk), run(own, chunk)) << chunk;

  runChecks(state, R"lua(
    local registry = debug.getregistry()
    for key, value in pairs(registry) do
      if type(key) == "userdata" and type(value) == "userdata" then registry[key] = io.tmpfile() end
    end
    assert(math.random(3) <= 3)
    math.randomseed(1)
    local first = math.random(0)
    math.randomseed(1)
    gives(tostring(first), math.random(0))
  )lua");
}

// A script can give any userdata the metatable of an engine object, and put any value in the registry's
// places for the runtime's own; the runtime knows its objects by their blocks.
TEST_F(HostileScript, TakesNoOtherUserdataForTheRuntimeOwn) {
  runChecks(state, R"lua(
    local behaviour, registry = debug.getmetatable(g_pXEngine), debug.getregistry()
    forged = debug.setmetatable(io.tmpfile(), behaviour)
    for _, misuse in ipairs{"g_pXEngine.Tick(forged, 1)", "return forged.Tick", "forged.x = 1",
                            "_G_Director:PushWorldController(forged)",
                            "debug.getmetatable(g_pXEngine).__index(io.stdout, 'Tick')"} do
      fails("expected", misuse)
    end
    atClose = debug.setmetatable(io.tmpfile(), behaviour)

    local world = g_pXEngine:CreateWorld()
    for key, value in pairs(registry["effects.handles"]) do
      registry["effects.handles"][key] = io.tmpfile()
    end
    gives("true", g_pXEngine:CreateWorld() ~= nil)
    assert(world:IsAlive() ~= nil)

    local dispatcher, listener = _G_Director:GetEventDispatcher(), engine.DataListener:Create()
    ticks = 0
    listener:RegisterHandler("onTick", function() ticks = ticks + 1 end)
    dispatcher:AddListener(listener)
    for _, other in ipairs{io.tmpfile(), 42, false} do
      registry["effects.eventThread"] = other
      collectgarbage()
      g_pXEngine:Tick(1)
    end
    gives("3", ticks)

    registry["engine object"] = 42
    fails("lost their metatable", "g_pXEngine:CreateWorld()")
    registry["engine object"] = behaviour
  )lua");
}

// A handler can find the functions that called it on the stack, and call them again.
TEST_F(HostileScript, GetsAnErrorForCallingWhatRunsItsHandler) {
  runChecks(state, R"lua(
    local dispatcher, listener = _G_Director:GetEventDispatcher(), engine.DataListener:Create()
    answers = {}
    listener:RegisterHandler("onTick", function()
      for level = 2, math.huge do
        local caller = debug.getinfo(level, "fS")
        if not caller then break end
        if caller.what == "C" then
          for _, given in ipairs{{}, {nil}, {42}, {debug.getregistry()}} do
            answers[#answers + 1] = select(2, pcall(caller.func, table.unpack(given, 1, 1)))
          end
        end
      end
    end)
    dispatcher:AddListener(listener)
    g_pXEngine:Tick(1)
    local handed = 0
    for _, answer in ipairs(answers) do
      if tostring(answer):find("runs only what it is handed") then handed = handed + 1 end
    end
    assert(handed >= 4, handed)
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
