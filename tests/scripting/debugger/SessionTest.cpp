#include <algorithm>
#include <chrono>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Fixture.h"

namespace vexa::debugger {
namespace {

using namespace testing;

const std::string kOk = "200 OK\n";
constexpr const char* kBusyScript = "local n = 0\nfor i = 1, 1000 do\nn = n + 1\nend\nreturn n";

class Session : public Fixture {
 protected:
  void startRunning() {
    send("RUN\n");
    host("torvix.start()");
    script("local a");
  }
  std::string serve() { return host("return handle_socket_command_message()"); }
};

TEST_F(Session, DoesNothingBeforeItIsOpened) {
  EXPECT_EQ(
      host("torvix.finish(); torvix.done(); torvix.on(); return debug.gethook(), torvix.output('s', 'x')"),
      "nil");
  EXPECT_EQ(serve(), "dead");
  EXPECT_EQ(heard(), "");
}

TEST_F(Session, TakesItsDefaultsFromTheEnvironment) {
  host(R"(function loadWith(port)
    package.loaded.torvix, package.loaded.os = nil, {getenv = function(name) return name == "TORVIX_PORT" and port end}
    local module = require "torvix"
    return module.port, module.onexit == module.done
  end)");
  EXPECT_EQ(host("return loadWith('9000')"), "9000\ttrue");
  EXPECT_EQ(host("return loadWith('many')"), "8172\ttrue");
  EXPECT_EQ(host(R"(
    local ports = {}
    for _, text in ipairs{"65535", "0", "9000.0", "0x10", "65536", "-1", "9000.5", "1e300", "inf"} do
      ports[#ports + 1] = tostring((loadWith(text)))
    end
    return table.concat(ports, " "))"),
            "65535 0 9000 16 8172 8172 8172 8172 8172");
  EXPECT_THAT(host("package.loaded.socket, package.path, package.cpath = nil, '', ''; loadWith()"),
              HasSubstr("module 'socket' not found"));
}

TEST_F(Session, StartRemembersItsAddressAndOpensOneSessionAtATime) {
  EXPECT_EQ(host(R"(
    local connect = torvix.connect
    function torvix.connect(host) return nil, host == "ide" and "refused" or nil end
    torvix.port = 1
    torvix.start(); torvix.start("ide", 2); torvix.start()
    local looped = torvix.loop()
    torvix.connect = connect
    return table.concat(printed, "|", 1, 3), looped, torvix.start(), select("#", torvix.start()))"),
            "Could not connect to localhost:1: unknown error|Could not connect to ide:2: refused|"
            "Could not connect to ide:2: refused\tfalse\ttrue\t0");
  host("torvix.output('log', '界'); torvix.finish()");
  EXPECT_EQ(heard(), "204 Output log 3\n界EOF \n");
}

TEST_F(Session, ListenAcceptsOnePeerOnTheLoopbackInterface) {
  // The IDE connects as soon as the agent's socket listens.
  ASSERT_EQ(host(R"(
    local methods = getmetatable(socket.tcp()).__index
    local listen = methods.listen
    function methods.listen(server)
      methods.listen = listen
      listen(server)
      address, port = server:getsockname()
      ide = assert(socket.connect(address, port))
      ide:send("EXEC return 1\nDONE\n")
    end
    torvix.port = 0
    return torvix.listen(), address)"),
            "true\t127.0.0.1");
  script("local a");
  EXPECT_EQ(host("return (ide:receive('*a'))"), values("\"1\""));
}

TEST_F(Session, ListenGivesUpWhenThePortIsTaken) {
  EXPECT_THAT(
      host(R"(
    local other = assert(socket.bind("127.0.0.1", 0))
    local results = select("#", torvix.listen(other:getsockname()))
    other:close()
    return results, #printed, printed[2], printed[3])"),
      MatchesRegex("0\t3\tZARPDebug bind result: nil\tCould not connect to 127.0.0.1:[0-9]+: .*in use"));
}

TEST_F(Session, RefusesPortsThatDoNotExist) {
  // The socket reads a text only up to a zero byte, and would take 65537 for 1.
  using namespace std::string_literals;
  const std::vector<std::string> ports = {"99999", "-1", "8172.5", "65536", "inf", "65537\0"s, "65537"};
  const auto answers = host(R"(
    local methods = getmetatable(socket.tcp()).__index
    local bind = methods.bind
    function methods.bind() bound = true; return nil, "bound" end
    local answers = {}
    local asText = setmetatable({}, {__tostring = function() return "65537" end})
    for _, port in ipairs{99999, -1, 8172.5, "65536", math.huge, "65537\0", asText} do
      printed = {}
      local started = select("#", torvix.start("127.0.0.1", port))
      local listened = select("#", torvix.listen("127.0.0.1", port))
      local _, error = ownConnect("127.0.0.1", port)
      local said = {started, listened, error, #printed, printed[1], printed[3], printed[4]}
      answers[#answers + 1] = table.concat(said, "|")
    end
    methods.bind = bind
    return tostring(bound), table.concat(answers, "\n"))");
  std::string expected = "nil\t";
  for (const auto& port : ports) {
    const auto refusal = fmt::format("Could not connect to 127.0.0.1:{}: invalid port", port);
    expected += fmt::format("0|0|invalid port|4|{0}|ZARPDebug bind result: nil|{0}\n", refusal);
  }
  expected.pop_back();
  EXPECT_EQ(answers, expected);

  // A whole number is a port in any form.
  EXPECT_EQ(host(R"(
    local server = assert(socket.bind("127.0.0.1", 0))
    local port = tonumber((select(2, server:getsockname())))
    local float, text = ownConnect("127.0.0.1", port + 0.0), ownConnect("127.0.0.1", " " .. port .. " ")
    local asText = ownConnect("127.0.0.1", setmetatable({}, {__tostring = function() return tostring(port) end}))
    server:close()
    return float ~= nil, text ~= nil, asText ~= nil)"),
            "true\ttrue\ttrue");
}

TEST_F(Session, ServiceCallsAnswerWithoutStoppingTheScripts) {
  startRunning();
  EXPECT_EQ(serve(), "suspended");
  send("EXEC return 1\nSTACK\nLOAD 2 x\nabSETB main.lua 2\nSETB main.lua 1\n");
  EXPECT_EQ(serve(), "suspended");
  send("RUN\n");
  script("local a\nlocal b");  // One call took one breakpoint; the stop takes the other.
  send("DONE\n");
  EXPECT_EQ(serve(), "dead");
  EXPECT_EQ(host("return debug.gethook()"), "nil");
  EXPECT_EQ(heard(), kOk + sized("401 Error in Expression", "the scripts are running") +
                         sized("401 Error in Execution", "the scripts are running") + "200 OK 0\n" + kOk +
                         "202 main.lua 2\n" + kOk + kOk);
}

TEST_F(Session, CommandsAreWholeAfterAPeekOrWhenTheyArriveInParts) {
  startRunning();
  for (const char* part : {"\n", "SE", "TW fal", "se\nLOAD 4 x\n1", "23", "4DELW 1\n"}) {
    send(part);
    EXPECT_EQ(script(kBusyScript), "1000");
    EXPECT_EQ(serve(), "suspended");
  }
  EXPECT_EQ(heard(), kOk + "400 Bad Request\n200 OK 1\n200 OK 0\n" + kOk);
}

TEST_F(Session, PeeksOnceEveryCheckcountLinesWhetherTheHostMapsThemOrNot) {
  host(R"(
    reads = 0
    function torvix.connect()
      local real = link
      return {receive = function(_, ...) reads = reads + 1; return real:receive(...) end,
              send = function(_, text) return real:send(text) end,
              settimeout = function(_, ...) real:settimeout(...) end}
    end
    torvix.checkcount = 10)");
  std::vector<std::string> reads;
  for (const char* linemap :
       {"nil", "function(line) return line end", "function(line) return line + 100 end"}) {
    host(fmt::format("torvix.linemap = {}", linemap));
    startRunning();
    host("reads = 0");
    EXPECT_EQ(script(kBusyScript), "1000");
    reads.push_back(host("return reads"));
    heard();
  }
  // The script runs some 2,000 lines.
  EXPECT_THAT(reads, Each(reads[0]));
  EXPECT_THAT(std::stoi(reads[0]), AllOf(Ge(190), Le(210)));
}

// What the agent keeps of the lines it saw lasts no longer than the session, so a script done with goes.
TEST_F(Session, KeepsNoFunctionOfTheScriptOnceTheSessionEnds) {
  host("seen = setmetatable({}, {__mode = 'k'})");
  for (const char* linemap : {"nil", "function(line) return line end"}) {
    host(fmt::format("torvix.linemap = {}", linemap));
    EXPECT_THAT(debug("local function inner()\nreturn 1\nend\n"
                      "seen[inner], seen[debug.getinfo(1, 'f').func] = true, true\nreturn inner()",
                      "SETB main.lua 2\nRUN\nRUN\n"),
                HasSubstr("202 main.lua 2\n"));
    EXPECT_EQ(host("collectgarbage(); collectgarbage(); return next(seen)"), "nil") << linemap;
  }
}

TEST_F(Session, AServiceCallBeforeTheFirstStopWaitsForRun) {
  send("SETB a 1\nEXEC return 1\nRUN\nDONE\n");
  EXPECT_EQ(host("torvix.start(); return handle_socket_command_message()"), "suspended");
  script("local a");
  EXPECT_EQ(heard(), kOk + values("\"1\"") + kOk + "202 main.lua 1\n");
}

TEST_F(Session, CallsYieldWhileItWaits) {
  host(R"(
    local parts = {"RU", "N\n"}
    torvix.yieldtimeout = 0
    function torvix.yield() ide:send(table.remove(parts, 1) or "") end
    torvix.start())");
  EXPECT_EQ(script("return 1"), "1");
  EXPECT_EQ(heard(), kOk);
}

TEST_F(Session, EndsWhereverTheConnectionIsLostAndTheScriptRunsOn) {
  for (const char* last :
       {"SETB ma", "LOAD 99999999999999999999 x\nab", "RUN\n", "STEP\n", "OUTPUT stdout r\nRUN\n"}) {
    send(last);
    host("ide:shutdown('send'); torvix.start(); ide:close()");
    EXPECT_EQ(script("while debug.gethook() do end\nreturn 'on'"), "on") << last;
    EXPECT_EQ(host("print('here'); relink(); return table.remove(printed)"), "here") << last;
  }
}

TEST_F(Session, PauseAndAServedStepStopAtTheVeryNextLine) {
  startRunning();
  script(kBusyScript);
  send("STEP\n");
  serve();
  send("RUN\n");
  script("local a\nfor i = 1, 1000 do end\nide:send('DONE\\n'); torvix.pause()\nlocal b");
  EXPECT_EQ(heard(), kOk + kOk + "202 main.lua 1\n" + kOk + "202 main.lua 4\n");
}

TEST_F(Session, NoticesALossAfterALongSilence) {
  startRunning();
  EXPECT_EQ(script(kBusyScript), "1000");
  host("ide:close()");
  script("while debug.gethook() do end");
  EXPECT_EQ(serve(), "dead");
}

// The name of a chunk loaded without one is its text, which the agent reads as a path whenever it looks at
// one of the chunk's lines, here because of a breakpoint on another file. A path of many "/./" takes no
// longer than one without.
TEST_F(Session, ReadsALongChunkNameInLinearTime) {
  const auto seconds = [&](const char* run) {
    host(fmt::format("chunk = 'return 1 --' .. ('{}'):rep(50000)", run));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(debug("return load(chunk)()", "SETB other.lua 1\nRUN\n"), kOk + kOk);
    EXPECT_EQ(result, "1");
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  const double plain = seconds("/a/");
  EXPECT_LT(seconds("/./"), std::max(1.0, 20 * plain));
}

// A finalizer may run at any allocation of the agent's, also while it ends the session.
TEST_F(Session, SurvivesFinalizersThatEndTheSessionWhileItEnds) {
  EXPECT_EQ(host(R"(
    local quiet = {send = function() return true end, receive = function() return nil, "timeout" end,
                   settimeout = function() end, close = function() end}
    function torvix.connect() return quiet end
    for _ = 1, 3000 do
      torvix.start()
      for _ = 1, 10 do setmetatable({}, {__gc = torvix.done}) end
      torvix.done()
    end
    function torvix.connect() return link end
    return debug.gethook())"),
            "nil");
}

// The agent closes a connection in a protected call, whose function the connection finds on the stack.
TEST_F(Session, GetsAnErrorForCallingWhatRunsTheAgentsCalls) {
  EXPECT_EQ(host(R"(
    local answers = {}
    local function callCallers()
      for level = 2, math.huge do
        local caller = debug.getinfo(level, "fS")
        if not caller then break end
        if caller.what == "C" then
          for _, given in ipairs{{}, {nil}, {42}} do
            answers[#answers + 1] = select(2, pcall(caller.func, table.unpack(given, 1, 1)))
          end
        end
      end
    end
    function torvix.connect()
      return {send = function() return true end, receive = function() return nil, "timeout" end,
              settimeout = function() end, close = callCallers}
    end
    torvix.start()
    torvix.done()
    function torvix.connect() return link end
    local handed = 0
    for _, answer in ipairs(answers) do
      if tostring(answer):find("runs only what it is handed") then handed = handed + 1 end
    end
    return handed >= 3)"),
            "true");
}

// An operation finds its agent in an upvalue, and the agent's finalizer is a field of its metatable: a
// script may replace the one and call the other.
TEST_F(Session, TakesNothingElseForItsAgent) {
  EXPECT_EQ(host(R"(
    local _, box = debug.getupvalue(torvix.pause, 1)
    local answers = {}
    for _, other in ipairs{42, io.stdout, {}} do
      for _, operation in pairs(torvix) do
        if type(operation) == "function" and select(2, debug.getupvalue(operation, 1)) == box then
          debug.setupvalue(operation, 1, other)
          pcall(operation)
          debug.setupvalue(operation, 1, box)
        end
      end
      debug.setupvalue(torvix.pause, 1, other)
      answers[#answers + 1] = select(2, pcall(torvix.pause))
      debug.setupvalue(torvix.pause, 1, box)
    end
    answers[#answers + 1] = select(2, pcall(getmetatable(box).__gc, io.stdout))
    return table.concat(answers, "|"))"),
            "the operation has lost its debugging agent|the operation has lost its debugging agent|"
            "the operation has lost its debugging agent|the operation has lost its debugging agent");
}

// A script can call the box's finalizer, or take the box from the registry and let the collector find it,
// while agent code runs: in a connection that the agent opens, in a line map that the hook calls.
TEST_F(Session, KeepsItsAgentUntilTheStateCloses) {
  EXPECT_EQ(host(R"(
    local _, box = debug.getupvalue(torvix.pause, 1)
    local commands = {}
    local quiet = {send = function() return true end, settimeout = function() end, close = function() end,
                   receive = function() return table.remove(commands, 1), "timeout" end}
    local function finalize() getmetatable(box).__gc(box) end
    local function unregister()
      local registry, holders = debug.getregistry(), {}
      for key, value in pairs(registry) do if value == box then registry[key] = nil end end
      for _, f in pairs(torvix) do
        if type(f) == "function" and select(2, debug.getupvalue(f, 1)) == box then
          holders[#holders + 1] = f
          debug.setupvalue(f, 1, nil)
        end
      end
      debug.setupvalue(handle_socket_command_message, 1, nil)
      collectgarbage(); collectgarbage()
      for _, f in ipairs(holders) do debug.setupvalue(f, 1, box) end
      debug.setupvalue(handle_socket_command_message, 1, box)
    end
    local answers = {}
    for _, harm in ipairs{finalize, unregister} do
      function torvix.connect() harm(); return quiet end
      commands = {"RUN"}
      torvix.start()
      torvix.linemap = function(line) harm(); return line end
      local n = 0
      for i = 1, 100 do n = n + i end
      torvix.linemap = nil
      answers[#answers + 1] = tostring(n) .. " " .. handle_socket_command_message()
      torvix.done()
    end
    function torvix.connect() return link end
    return table.concat(answers, "|"), debug.gethook())"),
            "5050 suspended|5050 suspended\tnil");
}

TEST_F(Session, WorksOverAConnectionWrittenInLua) {
  script(R"(
    local real = link
    function torvix.connect()
      return {receive = function(_, ...) return real:receive(...) end,
              send = function(_, text) return real:send(text) end,
              settimeout = function(_, ...) real:settimeout(...) end}
    end)");
  EXPECT_EQ(debug("torvix.output('s', 'x')\nlocal b", "STEP\n"), kOk + "204 Output s 1\nx202 main.lua 2\n");
}

}  // namespace
}  // namespace vexa::debugger
