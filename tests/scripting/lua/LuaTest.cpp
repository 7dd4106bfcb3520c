/*
 * Checks running chunks, raising an error past a live stack guard, and holding a value from
 * outside Lua. Each test makes its own state, so stack and globals don't carry over between them.
 * Within a test the order matters, as later checks rely on the globals, module or stack slots that
 * earlier steps left.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "scripting/lua/Call.h"
#include "scripting/lua/Reference.h"
#include "scripting/lua/Stack.h"
#include "scripting/lua/State.h"

namespace vexa::lua {
namespace {

using namespace testing;

TEST(LuaCall, LeavesTheResultsOrReportsTheErrorWithItsTraceback) {
  const State L;
  EXPECT_THAT(run(L, "local function inner() error('boom') end\ninner()", "sample", 2),
              Optional(AllOf(StartsWith("sample:1: boom\nstack traceback:"), HasSubstr("sample:2:"))));
  EXPECT_THAT(run(L, "error(setmetatable({}, {__tostring = function() return 'odd' end}))", "sample"),
              Optional(StartsWith("odd\n")));
  EXPECT_THAT(run(L, "return +", "sample"), Optional(HasSubstr("unexpected symbol")));
  EXPECT_THAT(run(L, "\x1bLua", "sample"), Optional(HasSubstr("binary chunk")));
  // The failed runs above leave nothing behind, not even the one that asked for 2 results.
  EXPECT_EQ(lua_gettop(L), 0);

  ASSERT_EQ(run(L, "return 1, 'a\\0b'", "sample", LUA_MULTRET), std::nullopt);
  EXPECT_EQ(lua_gettop(L), 2);
  // The length is given because a string built from the bare literal would end at the zero byte.
  EXPECT_EQ(toText(L, -1), std::string("a\0b", 3));
}

TEST(LuaStackGuard, LetsAnErrorThroughWithItsValue) {
  const State L;
  preload(L, "failing", [](lua_State* L) {
    const StackGuard guard(L);
    return luaL_error(L, "cannot open");
  });
  EXPECT_THAT(run(L, "require 'failing'", "sample"), Optional(StartsWith("cannot open")));
}

TEST(LuaReference, KeepsItsValueAliveAndOutlivesTheCoroutineThatMadeIt) {
  const State L;
  ASSERT_EQ(run(L, "weak = setmetatable({}, {__mode = 'v'})", "sample"), std::nullopt);
  lua_State* coroutine = lua_newthread(L);
  ASSERT_EQ(run(coroutine, "local value = {}; weak[1] = value; return value", "sample", 1), std::nullopt);
  Reference kept;
  kept = Reference(coroutine, -1);
  // This drops the coroutine and the returned table from the main stack. The weak table doesn't
  // count as an owner, so only `kept` now holds the value.
  lua_settop(L, 0);

  EXPECT_EQ(run(L, "collectgarbage(); assert(weak[1])", "sample"), std::nullopt);
  kept = {};
  EXPECT_EQ(run(L, "collectgarbage(); assert(not weak[1])", "sample"), std::nullopt);
}

}  // namespace
}  // namespace vexa::lua
