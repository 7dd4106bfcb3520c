#include <gmock/gmock.h>

#include "Fixture.h"

namespace vexa::debugger {
namespace {

using namespace testing;

class Stepping : public Fixture {
 protected:
  // The session's reports, without the replies that only confirm.
  std::string stops(std::string_view source, std::string_view commands) {
    auto text = debug(source, commands);
    for (size_t at; (at = text.find("200 OK\n")) != text.npos;) text.erase(at, 7);
    return text;
  }
};

constexpr const char* kCalls = R"(local function inner(n)
  local doubled = n * 2
  return doubled
end
local function tail(n)
  return inner(n)
end
local a = inner(1)
pcall(error)
local b = tail(a)
return a + b)";

constexpr const char* kCoroutine = R"(local co = coroutine.create(function(on)
  if on then torvix.on() end
  coroutine.yield()
  return 7
end)
coroutine.resume(co, switchOn)
local between = 1
return coroutine.resume(co))";

TEST_F(Stepping, GoesIntoOverAndOutOfCalls) {
  EXPECT_EQ(
      stops(kCalls, "SETB main.lua 8\nRUN\nSTEP\nOVER\nOUT\nOVER\nOVER\nRUN\n"),
      "202 main.lua 8\n202 main.lua 2\n202 main.lua 3\n202 main.lua 9\n202 main.lua 10\n202 main.lua 11\n");
  EXPECT_EQ(result, "6");
  EXPECT_EQ(stops(kCalls, "DELB * 0\nSETB - 6\nRUN\nOVER\nRUN\n"), "202 main.lua 6\n202 main.lua 11\n");
}

TEST_F(Stepping, StopsOnlyAtBreakpointsOfTheRunningFileAndKeepsThemForTheNextSession) {
  EXPECT_EQ(stops(kCalls, "SETB other main.lua 3\nSETB main.lua 4098\nSETB main.lua 9\nDELB * 9\nRUN\nRUN\n"),
            "202 main.lua 9\n");
  EXPECT_EQ(stops(kCalls, "RUN\nDELB main.lua 9\nSETB main.lua 2\nRUN\nDELB main.lua 2\nRUN\n"),
            "202 main.lua 9\n202 main.lua 2\n");
}

TEST_F(Stepping, LeavesCoroutinesAloneUntilTheyAreSwitchedOn) {
  EXPECT_EQ(stops(kCoroutine, "SETB main.lua 3\nRUN\n"), "");
  host("switchOn = true");
  // The step over the yield ends in the coroutine, not at the main thread's next line.
  EXPECT_EQ(stops(kCoroutine, "RUN\nOVER\nRUN\n"), "202 main.lua 3\n202 main.lua 4\n");
  EXPECT_EQ(stops("torvix.off()\n\nlocal a\ntorvix.on(); torvix.pause()\nlocal b", "RUN\n"),
            "202 main.lua 5\n");
}

TEST_F(Stepping, CoroSwitchesEveryNewCoroutineOn) {
  EXPECT_EQ(
      host(
          "torvix.coro(); local create = coroutine.create; torvix.coro(); return create == coroutine.create"),
      "true");
  EXPECT_EQ(stops(kCoroutine, "SETB main.lua 4\nRUN\nRUN\n"), "202 main.lua 4\n");
  EXPECT_EQ(result, "true\t7");
}

TEST_F(Stepping, MoaiSwitchesTheThreadsOfItsClassOn) {
  ASSERT_EQ(host(R"(
    torvix.moai()
    local class = {run = function(_, body, ...) return coroutine.wrap(body)(...) end}
    MOAICoroutine = {new = function() return setmetatable({}, {__index = class}) end}
    torvix.moai())"),
            "");
  EXPECT_EQ(
      stops("return MOAICoroutine.new():run(function(n)\nreturn n\nend, 5)", "SETB main.lua 2\nRUN\nRUN\n"),
      "202 main.lua 2\n");
  EXPECT_EQ(result, "5");
}

TEST_F(Stepping, ReportsTheEarliestWatchThatFires) {
  EXPECT_EQ(stops(kCalls,
                  "SETW missing.field\nSETW doubled == 2\nSETW doubled\nRUN\n"
                  "DELW 1\nDELW 2\nDELW 2\nRUN\nDELW 3\nSETW false\nRUN\n"),
            "200 OK 1\n200 OK 2\n200 OK 3\n203 Paused main.lua 3 2\n203 Paused main.lua 3 3\n200 OK 4\n");
  EXPECT_EQ(result, "6");
}

TEST_F(Stepping, ShowsTheLinesThatLinemapGives) {
  host(
      "function torvix.linemap(line, chunk) return line ~= 9 and chunk == '@main.lua' and line + 100 or nil "
      "end");
  EXPECT_EQ(stops(kCalls, "SETB main.lua 108\nRUN\nOVER\nRUN\n"), "202 main.lua 108\n202 main.lua 110\n");
}

TEST_F(Stepping, AsksTheLinemapAboutEveryLineWithTheNameOfItsChunk) {
  host(R"(
    asked = {}
    function torvix.linemap(line, chunk)
      local name = chunk:match("^@(%a+)%.lua$")
      if name == "main" or name == "other" then asked[#asked + 1] = name .. line end
      if line == 2 then error("not mapped") end
      return name == "other" and line + 10 or line == 3 and {} or line == 4 and 4.5 or line
    end)");
  // An error, or a number that is not whole, leaves the line as it is; an answer that is no number hides it.
  EXPECT_EQ(
      stops(
          "local other = load('return 1', '@other.lua')\nlocal a = other()\nlocal b = other()\nreturn a + b",
          "SETB main.lua 2\nSETB main.lua 3\nSETB main.lua 4\nSETB other.lua 11\nRUN\nRUN\nRUN\nRUN\nRUN\n"),
      "202 main.lua 2\n202 other.lua 11\n202 other.lua 11\n202 main.lua 4\n");
  EXPECT_EQ(result, "2");
  EXPECT_EQ(host("return table.concat(asked, ' ')"), "main1 main2 other1 main3 other1 main4");
}

TEST_F(Stepping, GivesTheLinemapTheNameOfEachChunkThoughOneTakesThePlaceOfAnother) {
  host(R"(
    named = {}
    function torvix.linemap(line, chunk)
      if chunk:find("^%-%-") and chunk ~= named[#named] then named[#named + 1] = chunk end
      return line
    end)");
  // Chunks named by their source, of one size, each gone before the next runs, and no line between the two:
  // one line of calls into the runtime's own functions.
  EXPECT_EQ(stops(R"lua(source = "-- " .. ("x"):rep(300) .. "\nreturn %02d"
local calls = {}
for i = 1, 30 do calls[i] = ("load(source:format(%d))() collectgarbage()"):format(i) end
load(table.concat(calls, " "), "=calls")())lua",
                  "RUN\n"),
            "");
  EXPECT_EQ(host(R"(
    local wrong = {}
    for i, chunk in ipairs(named) do
      if chunk ~= source:format(i) then wrong[#wrong + 1] = i end
    end
    return #named, table.concat(wrong, " "))"),
            "30\t");
}

TEST_F(Stepping, RunsModelsOnTheLinesThatPassTheFilter) {
  host("torvix.checkcount = 1e9");
  EXPECT_EQ(
      stops(kCalls,
            "MODELS --{main = {{from = 2, to = 3, cmd = 'my_seen = (my_seen or \"\") .. doubled; n = 0'},"
            " {from = 3, to = 3, cmd = 'kept = {n}'}, {from = 3, to = 3, cmd = 'failed = nil + 1'},"
            " {from = 3, to = 3, cmd = '?'}, {to = 3, cmd = 'skipped = 1'}}}\n"
            "MODELS --{other = {}}\nSETB other.lua 3\nRUN\n"),
      "");
  EXPECT_EQ(result, "6");
  EXPECT_EQ(host("return my_seen, n, skipped, torvix.line(torvix.commandmodel_var_names)"),
            "24\tnil\tnil\t{kept = \"kept\", seen = \"seen\"}");
  EXPECT_THAT(stops(kCalls, "STEP\nSTACK --{maxlevel = 1}\n"), HasSubstr("kept_global={{2},nil}"));
  EXPECT_THAT(stops(kCalls, "STEP\nMODELS\nSTACK --{maxlevel = 1}\n"), Not(HasSubstr("kept_global")));
}

}  // namespace
}  // namespace vexa::debugger
