#include <gmock/gmock.h>

#include "Fixture.h"

namespace vexa::debugger {
namespace {

using namespace testing;

const std::string kOk = "200 OK\n";
const std::string kExpressionError = "401 Error in Expression";

constexpr const char* kScopes = R"(local up, count = "up", 0
local function bump() count = count + 1 end
local function scoped(x, ...)
  local x, none = x + 1, nil
  return x, up, none, count, bump and ...
end
return select(1, scoped(1, "first", nil, "third")), up, count)";

class Protocol : public Fixture {
 protected:
  // The replies to commands that are given at line 5 of `kScopes`.
  std::string atStop(const std::string& commands) {
    const auto before = kOk + kOk + "202 main.lua 5\n";
    const auto all = debug(kScopes, "SETB main.lua 5\nRUN\n" + commands);
    EXPECT_THAT(all, StartsWith(before));
    return all.substr(std::min(before.size(), all.size()));
  }

  // Loads the dump of the last STACK reply as the global `stack`.
  void keepStack(const std::string& replies) {
    ASSERT_EQ(host("stack = (function() " + replies.substr(replies.rfind("200 OK do") + 7) + " end)()"), "");
  }
};

TEST_F(Protocol, AnswersGarbageWithBadRequestAndReadsOn) {
  for (const char* line : {"", "run", "RUNS", "\x01\xff", " RUN", "SETB main.lua", "SETB 5", "DELB a b",
                           "EXEC", "EXEC  ", "SETW", "DELW 0", "DELW 1", "DELW 99999999999999999999",
                           "BASEDIR", "LOAD 5", "LOAD x y", "OUTPUT stderr r", "OUTPUT stdout x"}) {
    EXPECT_EQ(debug("local a", std::string(line) + "\nSUSPEND\nRUN\r\n"), "400 Bad Request\n" + kOk) << line;
  }
}

TEST_F(Protocol, ExecSeesLocalsUpvaluesGlobalsAndVarargs) {
  host("x, up, other, list = 'global', 'global', '界', {{1}}; function torvix.onscratch(p) scratch = p end");
  EXPECT_EQ(
      atStop("EXEC return x, nil, up, other\nEXEC return select('#', ...), (select(3, ...)) --{stack = 2}\n"
             "EXEC return list_global\nEXEC return list_global -- {comment = false, maxlevel = 1}\n"),
      values(R"("2",nil,"\"up\"","\"界\"")") + values(R"("3","\"third\"")") + values("") +
          values(R"("{{}}")"));
  EXPECT_EQ(host("return scratch, list_global"), "do local _={\"{{}}\"};return _;end\tnil");
  EXPECT_THAT(atStop("EXEC return {}\n"), HasSubstr("{} --[[table: 0x"));
}

TEST_F(Protocol, ExecAndSetwReportErrorsWithTheirSize) {
  EXPECT_EQ(atStop("EXEC return +\nEXEC error('界\\n', 0)\nEXEC error()\nEXEC \x1bLua\nSETW +\n"
                   "EXEC return setmetatable({}, {__tostring = function() error('a\\nb', 0) end})\n"),
            sized(kExpressionError, R"([string "return +"]:1: unexpected symbol near '+')") +
                sized(kExpressionError, "界\n") + sized(kExpressionError, "Unknown error") +
                sized(kExpressionError, "attempt to load a binary chunk") +
                sized(kExpressionError, R"x([string "return(+)"]:1: unexpected symbol near '+')x") +
                values(R"("\"a\\nb\"")"));
}

TEST_F(Protocol, AssignmentsReachTheStoppedFunctionAndUndoNothingElse) {
  atStop("EXEC x, up, none = 2.0, 'changed', 'global'; bump()\nRUN\n");
  EXPECT_EQ(result, "2.0\tchanged\t1");
  EXPECT_EQ(host("return none, x"), "global\tnil");
}

TEST_F(Protocol, OptionsRunAsBoundedData) {
  for (const char* suffix :
       {"{f = os.exit(3)}", "{(function() while true do end end)()}", "{('x'):rep(1 << 40)}",
        "{(function() local s = 'x' while true do s = s .. s end end)()}", "{+}"}) {
    EXPECT_EQ(atStop(std::string("EXEC return x --") + suffix + "\n"), values(R"("2")")) << suffix;
  }
}

TEST_F(Protocol, StackHoldsFramesVariablesAndGlobals) {
  host("text, _hidden, list = 'text', 1, {}");
  keepStack(atStop("EXEC x = {{1}}\nSTACK --{maxlevel = 1}\n"));
  EXPECT_EQ(host("return #stack, torvix.line(stack[1][1]), stack[2][1][5]"),
            "2\t{\"scoped\", \"main.lua\", 3, 5, \"Lua\", \"local\", \"main.lua\"}\tmain");
  EXPECT_EQ(host(R"x(
    local locals, line = stack[1][2], torvix.line
    return line(locals.x[1]), line(locals["(*vararg 3)"]), locals.none[2], line(stack[1][3].count),
           line(locals.text_global), locals.link_global ~= nil, locals._hidden_global, locals.list_global)x"),
            "{{}}\t{\"third\", \"third\"}\tnil\t{0, \"0\"}\t{\"text\", \"text\"}\ttrue\tnil\tnil");
}

TEST_F(Protocol, StackOfADeepRecursionIsCut) {
  keepStack(debug("local function f(n)\nif n > 0 then f(n - 1) else\nreturn end end f(300)",
                  "SETB main.lua 3\nRUN\nRUN\nSTACK\n"));
  EXPECT_EQ(host("return #stack"), "98");
}

TEST_F(Protocol, StackAtTheFirstStopRunsOnUnlessABreakpointIsThere) {
  EXPECT_EQ(debug("local a\nlocal b", "SETB main.lua 2\nSTACK\n"), kOk + "204 OK\n202 main.lua 2\n");
  EXPECT_THAT(debug("local a", "SETB main.lua 1\nSTACK\n"),
              StartsWith(kOk + "200 OK do local _={{{nil,\"main.lua\""));
  host("function torvix.dump() error('no', 0) end");
  EXPECT_EQ(debug("local a", "STACK\n"), sized("401 Error in Execution", "no"));
}

TEST_F(Protocol, LoadIsSkippedAndBasedirRenamesTheFiles) {
  EXPECT_EQ(debug("local a\nlocal b", "LOAD 5 a b.lua\nEXIT\nBASEDIR ma\nSTEP\n"),
            "201 Started main.lua 1\n" + kOk + kOk + "202 in.lua 2\n");
}

TEST_F(Protocol, PrintingIsCopiedRedirectedAndRestored) {
  EXPECT_EQ(
      debug("print('a', {1}, nil)\nprint(2)\nprint(3)\ndebug.traceback('why')\nprint(5)",
            "OUTPUT stdout r\nSTEP\nOUTPUT stdout c\nSTEP\nOUTPUT stdout d\nSTEP\nOUTPUT stdout r\nSTEP\n"),
      kOk + kOk + sized("204 Output stdout", "\"a\"\t{1}\tnil\n") + "202 main.lua 2\n" +  //
          kOk + kOk + sized("204 Output stdout", "2\n") + "202 main.lua 3\n" +            //
          kOk + kOk + "202 main.lua 4\n" + kOk + kOk +
          sized("204 Output stdout", R"("why\nstack traceback:\n\009main.lua:4: in main chunk")"
                                     "\n") +
          "202 main.lua 5\n");
  EXPECT_EQ(host("return table.concat(printed, ' ')"), "2 3 5");
  EXPECT_THAT(script("local text = debug.traceback(); return text"),
              StartsWith("stack traceback:\n\tmain.lua:1:"));
}

TEST_F(Protocol, ExitAnswersAndCallsOnexit) {
  EXPECT_EQ(debug("local a", "EXIT\n"), kOk);
  EXPECT_EQ(host("return printed[1]"), "exit\t1\ttrue");
}

TEST_F(Protocol, AFailingCallbackEndsTheSessionAndReachesTheScript) {
  host("function torvix.onscratch() error('broken', 0) end");
  EXPECT_EQ(debug("\nlocal a", "EXEC return 1\n"), "");
  EXPECT_THAT(result, StartsWith("main.lua:2: broken"));
}

}  // namespace
}  // namespace vexa::debugger
