#include <algorithm>

#include "scripting/effect_scripting/bridge/Bind.h"
#include "scripting/effect_scripting/library/Modules.h"
#include "scripting/lua/Tables.h"

// Nothing here recurses, so no depth of nesting can exhaust the C++ stack.
namespace vexa::effects {
namespace {

constexpr lua_Integer kDeepestDump = 1000;

// Compares each pair of tables once, which also ends the walk through tables that contain themselves.
class DeepComparison {
 public:
  explicit DeepComparison(lua_State* L) : L(L), guard_(L), met_(newTable()), waiting_(newTable()) {}

  bool equal(int a, int b) {
    bool same = valuesMayMatch(a, b);
    while (same && waitingCount_ > 0) {
      const lua::StackGuard guard(L);
      const int right = takeWaiting();
      const int left = takeWaiting();
      same = haveSameLink(left, right) && entriesMayMatch(left, right) && entriesMayMatch(right, left);
    }
    return same;
  }

 private:
  int newTable() {
    lua_newtable(L);
    return lua_gettop(L);
  }

  int takeWaiting() {
    lua_rawgeti(L, waiting_, waitingCount_--);
    return lua_gettop(L);
  }

  bool haveSameLink(int a, int b) {
    const lua::StackGuard guard(L);
    for (const int table : {a, b}) {
      if (!lua_getmetatable(L, table)) lua_pushnil(L);
    }
    return lua_rawequal(L, -1, -2);
  }

  bool entriesMayMatch(int table, int other) {
    bool same = true;
    lua::forEachEntry(L, table, [&](int key, int value) {
      if (!same) return;
      lua_pushvalue(L, key);
      lua_gettable(L, other);
      same = valuesMayMatch(value, lua_gettop(L));
    });
    return same;
  }

  // Two tables are put off until later.
  bool valuesMayMatch(int a, int b) {
    if (!lua_istable(L, a) || !lua_istable(L, b)) return lua_compare(L, a, b, LUA_OPEQ);
    if (!isNewPair(a, b)) return true;
    for (const int table : {a, b}) {
      lua_pushvalue(L, table);
      lua_rawseti(L, waiting_, ++waitingCount_);
    }
    return true;
  }

  bool isNewPair(int a, int b) {
    const lua::StackGuard guard(L);
    lua_pushvalue(L, a);
    if (lua_rawget(L, met_) == LUA_TNIL) lua::setEntry(L, met_, a, newTable());
    return lua::addToSet(L, lua_gettop(L), b);
  }

  lua_State* L;
  lua::StackGuard guard_;
  int met_;      // for each table, the set of those that it was paired with
  int waiting_;  // the pairs whose entries are still to be compared
  lua_Integer waitingCount_ = 0;
};

int equal(lua_State* L) {
  luaL_checktype(L, 1, LUA_TTABLE);
  luaL_checktype(L, 2, LUA_TTABLE);
  const bool same = DeepComparison(L).equal(1, 2);
  return answer(L, same);
}

int count(lua_State* L) {
  lua_settop(L, 2);
  lua_Integer matches = 0;
  lua::forEachEntry(L, 1, [&](int, int value) { matches += DeepComparison(L).equal(value, 2); });
  return answer(L, matches);
}

// The tables that are being dumped lie on the stack, each under the key that it has reached.
int dump(lua_State* L) {
  constexpr int kPrinted = 3;
  if (lua_isnoneornil(L, 1)) {
    lua::printLine(L, "nil");
    return 0;
  }
  luaL_checktype(L, 1, LUA_TTABLE);
  auto indent = std::max<lua_Integer>(luaL_optinteger(L, 2, 0), 0);
  lua_settop(L, lua_isnoneornil(L, kPrinted) ? kPrinted - 1 : kPrinted);
  if (lua_isnone(L, kPrinted)) lua_newtable(L);
  luaL_checktype(L, kPrinted, LUA_TTABLE);
  lua::addToSet(L, kPrinted, 1);

  lua_pushvalue(L, 1);
  lua_pushnil(L);
  while (lua_gettop(L) > kPrinted) {
    if (indent > kDeepestDump) luaL_error(L, "table is nested too deeply to print");
    luaL_checkstack(L, LUA_MINSTACK, nullptr);
    if (!lua_next(L, -2)) {
      lua_pop(L, 1);
      --indent;
      continue;
    }
    const auto label = std::string(indent, '\t') + lua::toText(L, -2);
    if (lua_istable(L, -1) && lua::addToSet(L, kPrinted, lua_gettop(L))) {
      lua::printLine(L, label);
      lua_pushnil(L);
      ++indent;
    } else {
      lua::printLine(L, label + '\t' + lua::toText(L, -1));
      lua_pop(L, 1);
    }
  }
  return 0;
}

}  // namespace

void openNestedTables(lua_State* L) {
  lua_getglobal(L, "table");
  setFunctions(L, {{"equal", equal}, {"count", count}, {"print", dump}});
}

}  // namespace vexa::effects
