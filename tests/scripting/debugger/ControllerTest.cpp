#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Fixture.h"

namespace vexa::debugger {
namespace {

using namespace testing;

const std::string kOk = "200 OK\n";
const std::string kLoaded = "200 OK 0\n";

class Controller : public Fixture {
 protected:
  std::string control(const std::string& operation, const std::string& commands) {
    send(commands + "DONE\n");
    EXPECT_EQ(host("return torvix." + operation + "()"), "true");
    return heard();
  }

  static std::string load(std::string_view source) {
    return fmt::format("LOAD {} job.lua\n{}", source.size(), source);
  }
};

TEST_F(Controller, RestartsTheDefaultDebuggeeUntilAScriptIsLoaded) {
  host("arg = {'one', 'two'}");
  EXPECT_EQ(
      control("loop", "RUN\n" + load("+") + load("\x1bLua") + load("print(...)") + "RUN\n"),
      kOk + "202 torvix 1\n" + sized("401 Error in Expression", "job.lua:1: unexpected symbol near '+'") +
          sized("401 Error in Expression", "attempt to load a binary chunk (mode is 't')") + kLoaded + kOk);
  EXPECT_EQ(host("return table.concat(printed)"), "one\ttwo");
}

TEST_F(Controller, EndsWithItsSession) {
  EXPECT_EQ(control("scratchpad", ""), "");
}

TEST_F(Controller, ReloadsWithFreshPackagesOnceNoProtectedCallCanCatchIt) {
  host("function package.preload.part() print('part') end");
  const auto job = load("require 'part'\nprint(pcall(function()\nprint('inside')\nend))\nprint('end')");
  control("loop", job + "SETB job.lua 3\nRUN\nDELB * 0\nLOAD 0 -\nRUN\n");
  EXPECT_EQ(host("return table.concat(printed, ' ')"), "part inside part inside true end");
}

TEST_F(Controller, EvaluatesInTheChosenFrame) {
  const auto job = load("local v = 1\nlocal function f(v)\nprint(v) end f(2)");
  EXPECT_THAT(control("loop", job + "SETB job.lua 3\nRUN\nRUN\nEXEC return v\nEXEC return v --{stack = 2}\n"),
              EndsWith(values("\"2\"") + values("\"1\"")));
}

TEST_F(Controller, AnErrorEndsALoopButNotAScratchpad) {
  const auto commands = load("local v = 1\nerror('bad')") + "RUN\nEXEC return v --{stack = 1}\nSTEP\n";
  const auto failed =
      kLoaded + kOk +
      sized("401 Error in Execution",
            "job.lua:2: bad\nstack traceback:\n\t[C]: in function 'error'\n\tjob.lua:2: in main chunk");
  EXPECT_EQ(control("loop", commands), failed);
  EXPECT_EQ(control("scratchpad", commands), failed + values("\"1\"") + kOk + "202 job.lua 1\n");
}

// The script ends the session and opens another, on a console of its own, in a nested loop, which ends first.
TEST_F(Controller, ReportsAnErrorAfterANestedLoopToTheConsoleThatIsLeft) {
  const auto job = load(
      "if nested then return end\nnested = true\ntorvix.done()\nrelink()\n"
      "ide:send('RUN\\nEXEC return 1\\nDONE\\n')\ntorvix.loop()\nerror('after')");
  const auto failed = kOk + sized("401 Error in Execution",
                                  "job.lua:7: after\nstack traceback:\n\t[C]: in "
                                  "function 'error'\n\tjob.lua:7: in main chunk");
  for (const char* operation : {"loop", "scratchpad"}) {
    host("nested = false");
    send(job + "RUN\n");
    EXPECT_EQ(host(fmt::format("return torvix.{}()", operation)), "true");
    EXPECT_EQ(heard(), operation == std::string("loop") ? failed : failed + values("\"1\""));
  }
}

}  // namespace
}  // namespace vexa::debugger
