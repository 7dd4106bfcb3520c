#include <filesystem>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Fixture.h"
#include "scripting/lua/Stack.h"

namespace vexa::debugger {
namespace {

using namespace testing;

// A command, the agent's replies (after which it hangs up), and what the console makes of them.
struct Case {
  std::string command;
  std::string replies;
  std::string sent;
  std::string said = "";
  std::string returned = "";
};

class Console : public Fixture {
 protected:
  void check(std::initializer_list<Case> cases) {
    for (const auto& [command, replies, sent, said, returned] : cases) {
      SCOPED_TRACE(command + " <- " + replies);
      lua::pushText(L, command);
      lua_setglobal(L, "command");
      lua::pushText(L, replies);
      lua_setglobal(L, "replies");
      const auto results = host(R"(
        printed = {}
        ide:send(replies); ide:shutdown("send")
        local results = table.pack(torvix.handle(command, link, options))
        for i = 1, results.n do
          if type(results[i]) == "table" then results[i] = torvix.line(results[i]) end
        end
        return table.unpack(results, 1, results.n))");
      EXPECT_EQ(results, returned);
      EXPECT_EQ(host("return table.concat(printed, '|')"), said);
      EXPECT_EQ(heard(), sent);
    }
  }

  static std::string failure(const std::string& error) { return "nil\tnil\t" + error; }
};

const std::string kOk = "200 OK\n";
const std::string kBad = "400 Bad Request\n";

TEST_F(Console, RunsUntilTheAgentReports) {
  check({
      {"run", kOk + "204 Output stdout 2\nhi202 my file.lua 3\n", "RUN\n",
       "hi|Paused at file my file.lua line 3", "my file.lua\t3"},
      {"step", kOk + "203 Paused a 3 9\n", "STEP\n", "Paused at file a line 3 (watch expression 9: [])",
       "a\t3"},
      {"over", kOk + "401 Error in Execution 3\nbad", "OVER\n", "Error in remote application: bad",
       failure("bad")},
      {"out", kOk + "what\n", "OUT\n", "Unknown error",
       failure("Debugger error: unexpected response 'what'")},
      {"exit", kOk, "EXIT\n", "Program finished", failure("false")},
      {"done", "", "DONE\n"},
      {"suspend", "", "SUSPEND\n"},
  });
}

TEST_F(Console, RecordsTheBreakpointsThatTheAgentAccepts) {
  check({
      {"basedir C:\\app\t/remote", kOk, "BASEDIR /remote/\n", "New base directory is C:/app/"},
      {"basedir", "", "", "C:/app/"},
      {"setb C:\\app\\a b.lua 3", kOk, "SETB a b.lua 3\n"},
      {"asetb \"x\\ny\" 4", "", "SETB \"x\\ny\" 4\n"},
      {"setb c.lua 5", kBad, "SETB c.lua 5\n", "Error: breakpoint not inserted"},
      {"delb a b.lua 3", kBad, "DELB a b.lua 3\n", "Error: breakpoint not removed"},
      {"listb", "", "", "a b.lua: 3|\"x\\ny\": 4"},
      {"adelb a b.lua 3", "", "DELB a b.lua 3\n"},
      {"listb", "", "", "\"x\\ny\": 4"},
      {"delallb", kOk, "DELB * 0\n"},
      {"listb", "", ""},
  });
}

TEST_F(Console, RecordsTheWatchesThatTheAgentAccepts) {
  check({
      {"setw a", "200 OK 1\n", "SETW a\n", "Inserted watch exp no. 1"},
      {"setw b", "200 OK 2\n", "SETW b\n", "Inserted watch exp no. 2"},
      {"setw +", sized("401 Error in Expression", "[a:b]:1: x:22: odd: y"), "SETW +\n",
       "Error: watch expression not set: odd: y"},
      {"delw 1", kBad, "DELW 1\n", "Error: watch expression not removed"},
      {"delallw", kOk + kBad, "DELW 1\nDELW 2\n", "Error: watch expression at index 2 [b] not removed"},
      {"listw", "", "", "Watch exp. 2: b"},
  });
}

TEST_F(Console, SendsCodeOnOneLineAndShowsItsResults) {
  check({
      {"eval a --[==[ ]] \n]==]+ -- why\nb\n--{x = 1}", values("'1',nil,'3'"),
       "EXEC return a +  b --{x = 1}\n", "1\tnil\t3", "1\t{\"1\", [3] = \"3\"}"},
      {"exec f()", "401 Error in Expression 2\nno", "EXEC f()\n", "Error in expression: no", failure("no")},
      {"exec f()", "", "EXEC f()\n", "", failure("Debugger connection closed")},
      {"loadstring 'a b' x = 1", "201 Started a 2\n", "LOAD 5 a b\nx = 1", "", "a\t2"},
      {"reload", "200 OK 0\n", "LOAD 0 -\n"},
      {"load no such.lua", "", "", "", failure("Cannot open file no such.lua")},
      {"stack --{}", "200 OK do local _={{{nil,'a'}}};_[1].up=_;return _;end\n", "STACK --{}\n",
       "{nil, \"a\"}", "{{{[2] = \"a\"}, up = nil --[[ref]]}}"},
      {"stack", "401 Error in Execution 0\n", "STACK\n", "Error in expression: Invalid stack information.",
       failure("Invalid stack information.")},
  });
}

TEST_F(Console, LoadsAFileWithItsInterpreterLineEmptied) {
  const auto path = host(R"(
    local path = os.tmpname()
    assert(io.open(path, "w")):write("#!/bin/lua\nx = 1"):close()
    return path)");
  check({{"load " + path, "200 OK 0\n", "LOAD 6 " + path + "\n\nx = 1"}});
  std::filesystem::remove(path);
}

TEST_F(Console, ReadsPayloadsAsBoundedDataOnly) {
  const std::pair<const char*, const char*> payloads[] = {
      {"return os.exit(3)", "payload:1: attempt to index a nil value (global 'os')"},
      {"while true do end", "too many instructions"},
      {"local s = 'x' while true do s = s .. s end", "not enough memory"},
      {"\x1bLua", "attempt to load a binary chunk (mode is 't')"},
      {"return 1", "received number instead of expected 'table'"},
  };
  for (const auto& [payload, error] : payloads) {
    const auto message = std::string("Error in processing results: ") + error;
    check({{"exec f()", sized("200 OK", payload), "EXEC f()\n", message, failure(message)},
           {"stack", fmt::format("200 OK {}\n", payload), "STACK\n",
            std::string("Error in stack information: ") + error, failure(error)}});
  }
}

TEST_F(Console, SendsMessagesAndOutputWhereTheOptionsSay) {
  host("options = {verbose = false, handler = function(text) print('handled', text) end}");
  check({{"output stdout r", kOk, "OUTPUT stdout r\n"}});
  host("options = nil");
  check({{"output stdout c", kOk, "OUTPUT stdout c\n", "Stream stdout redirected"}});
  host("options = {verbose = function(text) print('said', text) end}");
  check({{"exec f()", "204 Output stdout 1\nx" + kOk, "EXEC f()\n", "said\tx|handled\tx"},
         {"output stderr r", kBad, "OUTPUT stderr r\n", "said\tUnknown error",
          failure("Debugger error: can't redirect stderr")}});
}

TEST_F(Console, RefusesWhatItDoesNotUnderstand) {
  check({
      {" ", "", "", "", failure("Empty command")},
      {"RUN", "", "", "Invalid command", failure("Invalid command")},
      {"setb a.lua", "", "", "Invalid command"},
      {"eval ", "", "", "Invalid command"},
  });
  EXPECT_EQ(host("printed = {}; torvix.handle('help'); return #printed, printed[1]"),
            "21\tsetb <file> <line>    -- sets a breakpoint");
}

}  // namespace
}  // namespace vexa::debugger
