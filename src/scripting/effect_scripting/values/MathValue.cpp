/*
 * Moves numbers between Lua tables and C++ arrays, and decides which of the six math types a table
 * is. `pushMathFunction` packs the type tables and the component names into a closure, and the
 * accessors find them again by upvalue index, so the order of its pushes and the index formulas
 * must agree. A table's kind comes from its metatable if that is one of the type tables, otherwise
 * from its `XType` field. Components are then read or written in the order that `kTypes` gives for
 * the kind.
 */
#include "scripting/effect_scripting/values/MathValue.h"

namespace vexa::effects {
namespace {

// Indexed by `Key`: the four vector names come first, then the matrix elements row by row.
// `elementKey(1, 2)` is 4 + 4 + 2 = 10, which is `_23`.
constexpr std::array kKeyNames = {"x",   "y",   "z",   "w",   "_11", "_12", "_13", "_14", "_21", "_22",
                                  "_23", "_24", "_31", "_32", "_33", "_34", "_41", "_42", "_43", "_44"};

// Each row starts four keys after the one before, whatever N is, so a 3x3 skips the fourth column:
// 4, 5, 6, 8, 9, 10, 12, 13, 14.
template <int N>
constexpr auto kMatrixKeys = [] {
  std::array<Key, N * N> keys{};
  for (int i = 0; i < N * N; ++i) keys[i] = elementKey(i / N, i % N);
  return keys;
}();

constexpr std::array kVectorKeys = {vectorKey(0), vectorKey(1), vectorKey(2), vectorKey(3)};

// The entries follow the order of `Kind`, which indexes them. `Number` and `Other` lie past the
// end, so `typeOf` must not be given either.
constexpr ValueType kTypes[] = {
    {"XVECTOR2", std::span(kVectorKeys).first(2), 0},
    {"XVECTOR3", std::span(kVectorKeys).first(3), 0},
    {"XVECTOR4", kVectorKeys, 0},
    {"XMATRIX3", kMatrixKeys<3>, 3},
    {"XMATRIX4", kMatrixKeys<4>, 4},
    {"XQUATERNION", kVectorKeys, 0},
};

constexpr int kTypeCount = std::size(kTypes);
constexpr int kUpvalueCount = kTypeCount + kKeyNames.size();

constexpr int typeUpvalue(Kind kind) {
  return lua_upvalueindex(1 + static_cast<int>(kind));
}

// The keys come after the six type tables, so `x` is upvalue 7 and `_44` is upvalue 26.
constexpr int keyUpvalue(Key key) {
  return lua_upvalueindex(1 + kTypeCount + key);
}

// A script may replace an upvalue with `debug.setupvalue`. Another table as a type's makes values of another
// type, and another key reads another field, which is no worse than what a script may do to a value itself;
// only a metatable must be a table.
void pushTypeUpvalue(lua_State* L, Kind kind) {
  if (lua_type(L, typeUpvalue(kind)) != LUA_TTABLE) {
    luaL_error(L, "the table of %s in this function was replaced", typeOf(kind).name);
  }
  lua_pushvalue(L, typeUpvalue(kind));
}

// Pushes the value's `XType`; nil when it has none, or when looking for it fails.
int pushTag(lua_State* L, int index) {
  // The field may come from an `__index` that raises, so it is fetched in a protected call.
  lua_pushcfunction(L, [](lua_State* L) {
    lua_getfield(L, 1, "XType");
    return 1;
  });
  lua_pushvalue(L, index);
  if (lua_pcall(L, 1, 1, 0) != LUA_OK) {
    lua_pop(L, 1);
    lua_pushnil(L);
  }
  return lua_type(L, -1);
}

Kind kindByLink(lua_State* L, int index) {
  if (!lua_getmetatable(L, index)) return Kind::Other;
  const void* link = lua_topointer(L, -1);
  lua_pop(L, 1);
  for (int i = 0; i < kTypeCount; ++i) {
    if (link == lua_topointer(L, typeUpvalue(Kind(i)))) return Kind(i);
  }
  return Kind::Other;
}

Kind kindByTag(lua_State* L, int index) {
  const lua::StackGuard guard(L);
  if (pushTag(L, index) != LUA_TSTRING) return Kind::Other;
  for (int i = 0; i < kTypeCount; ++i) {
    if (lua::checkText(L, -1) == kTypes[i].name) return Kind(i);
  }
  return Kind::Other;
}

}  // namespace

const ValueType& typeOf(Kind kind) {
  return kTypes[static_cast<int>(kind)];
}

const char* nameOf(Key key) {
  return kKeyNames[key];
}

void pushMathFunction(lua_State* L, lua_CFunction function) {
  // The 26 upvalues are more than the 20 free slots that Lua guarantees a C function.
  luaL_checkstack(L, kUpvalueCount, nullptr);
  for (int i = 0; i < kTypeCount; ++i) pushTypeTable(L, Kind(i));
  for (const char* name : kKeyNames) lua_pushstring(L, name);
  lua_pushcclosure(L, function, kUpvalueCount);
}

void setMathFunctions(lua_State* L, Functions functions) {
  for (const auto& [name, function] : functions) {
    pushMathFunction(L, function);
    lua_setfield(L, -2, name);
  }
}

void pushTypeTable(lua_State* L, Kind kind) {
  // The first request creates the table and later ones get the same table, so closures made before
  // a type is defined already hold the one it will fill.
  luaL_getsubtable(L, LUA_REGISTRYINDEX, typeOf(kind).name);
}

Kind kindOf(lua_State* L, int index) {
  const int type = lua_type(L, index);
  if (type != LUA_TTABLE) return type == LUA_TNUMBER ? Kind::Number : Kind::Other;
  const Kind linked = kindByLink(L, index);
  return linked != Kind::Other ? linked : kindByTag(L, index);
}

void pushTypeName(lua_State* L, int index) {
  if (lua_isnone(L, index)) return lua::pushText(L, "nil");
  if (pushTag(L, index) != LUA_TNIL) return;
  lua_pop(L, 1);
  lua_pushstring(L, luaL_typename(L, index));
}

std::string typeName(lua_State* L, int index) {
  const lua::StackGuard guard(L);
  pushTypeName(L, index);
  return lua_isstring(L, -1) ? lua_tostring(L, -1) : luaL_typename(L, index);
}

int pushComponent(lua_State* L, int index, Key key) {
  lua_pushvalue(L, keyUpvalue(key));
  return lua_gettable(L, index);
}

void setComponent(lua_State* L, int index, Key key) {
  lua_pushvalue(L, keyUpvalue(key));
  // Lua wants the key under the value, but the caller's value was on the stack first.
  lua_insert(L, -2);
  lua_settable(L, index);
}

int pushUnset(lua_State* L, Kind kind) {
  lua_createtable(L, 0, static_cast<int>(typeOf(kind).keys.size()));
  pushTypeUpvalue(L, kind);
  lua_setmetatable(L, -2);
  return lua_gettop(L);
}

void readNumbers(lua_State* L, int index, Kind kind, double* numbers) {
  // An absent argument has no slot of its own, and the key pushed next could land there and be
  // indexed in its place.
  if (lua_isnone(L, index)) luaL_typeerror(L, index, typeOf(kind).name);
  const auto keys = typeOf(kind).keys;
  for (const Key key : keys) {
    lua_pushvalue(L, keyUpvalue(key));
    lua_gettable(L, index);
    // A numeric string passes as its number. A vector without `z` raises about a nil value in
    // field 'z'.
    int isNumber = 0;
    *numbers++ = lua_tonumberx(L, -1, &isNumber);
    if (!isNumber) {
      luaL_error(L, "attempt to perform arithmetic on a %s value (field '%s')", luaL_typename(L, -1),
                 nameOf(key));
    }
  }
  lua_pop(L, static_cast<int>(keys.size()));
}

void writeNumbers(lua_State* L, int index, Kind kind, const double* numbers) {
  if (lua_isnone(L, index)) luaL_typeerror(L, index, typeOf(kind).name);
  for (const Key key : typeOf(kind).keys) {
    lua_pushvalue(L, keyUpvalue(key));
    push(L, *numbers++);
    lua_settable(L, index);
  }
}

void pushNumbers(lua_State* L, Kind kind, const double* numbers) {
  const auto keys = typeOf(kind).keys;
  lua_createtable(L, 0, static_cast<int>(keys.size()));
  for (const Key key : keys) {
    lua_pushvalue(L, keyUpvalue(key));
    push(L, *numbers++);
    // A raw store is enough because the table has no metatable until all components are in.
    lua_rawset(L, -3);
  }
  pushTypeUpvalue(L, kind);
  lua_setmetatable(L, -2);
}

}  // namespace vexa::effects
