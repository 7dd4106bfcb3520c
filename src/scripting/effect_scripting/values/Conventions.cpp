#include "scripting/effect_scripting/values/Conventions.h"

#include <fmt/format.h>

namespace vexa::effects {
namespace {

void pushArray(lua_State* L, std::span<const Key> keys) {
  lua_createtable(L, static_cast<int>(keys.size()), 0);
  for (size_t i = 0; i < keys.size(); ++i) {
    pushComponent(L, 1, keys[i]);
    lua_rawseti(L, -2, i + 1);
  }
}

void pushRows(lua_State* L, const ValueType& type) {
  lua_createtable(L, type.rows, 0);
  for (int row = 0; row < type.rows; ++row) {
    pushArray(L, type.keys.subspan(row * type.rows, type.rows));
    lua_rawseti(L, -2, row + 1);
  }
}

std::string componentText(lua_State* L, Key key) {
  const bool isNumber = pushComponent(L, 1, key) == LUA_TNUMBER;
  auto text = lua::toText(L, -1);
  lua_pop(L, 1);
  if (isNumber && text.ends_with(".0")) text.resize(text.size() - 2);
  return text;
}

std::string listText(lua_State* L, const ValueType& type) {
  std::vector<std::string> parts;
  for (const Key key : type.keys) parts.push_back(fmt::format("{}={}", nameOf(key), componentText(L, key)));
  return fmt::format("{}({})", type.name, fmt::join(parts, ", "));
}

// The rows of an XMATRIX3 end in a blank, those of an XMATRIX4 do not.
std::string gridText(lua_State* L, const ValueType& type) {
  std::vector<std::string> rows;
  for (int row = 0; row < type.rows; ++row) {
    std::vector<std::string> elements;
    for (int column = 0; column < type.rows; ++column) {
      elements.push_back(componentText(L, elementKey(row, column)));
    }
    rows.push_back(fmt::format("{}{}", fmt::join(elements, " "), type.rows == 3 ? " " : ""));
  }
  return fmt::format("\n{}:[ {} ]", type.name, fmt::join(rows, "\n           "));
}

int lookUp(lua_State* L, Kind kind) {
  lua_settop(L, 2);
  if (lua_type(L, 2) == LUA_TSTRING && lua::checkText(L, 2) == "m") {
    const auto& type = typeOf(kind);
    type.rows ? pushRows(L, type) : pushArray(L, type.keys);
  } else {
    pushTypeTable(L, kind);
    lua_insert(L, 2);
    lua_rawget(L, 2);
  }
  return 1;
}

int equals(lua_State* L, Kind kind) {
  const bool equal =
      kindOf(L, 1) == kind && kindOf(L, 2) == kind && std::ranges::all_of(typeOf(kind).keys, [L](Key key) {
        const lua::StackGuard guard(L);
        pushComponent(L, 1, key);
        pushComponent(L, 2, key);
        return lua_compare(L, -2, -1, LUA_OPEQ);
      });
  push(L, equal);
  return 1;
}

int toText(lua_State* L, Kind kind) {
  lua_settop(L, 1);
  const auto& type = typeOf(kind);
  push(L, type.rows ? gridText(L, type) : listText(L, type));
  return 1;
}

template <Kind kKind>
void setBehaviour(lua_State* L) {
  setMathFunctions(L, {{"__index", [](lua_State* L) { return lookUp(L, kKind); }},
                       {"__eq", [](lua_State* L) { return equals(L, kKind); }},
                       {"__tostring", [](lua_State* L) { return toText(L, kKind); }}});
}

constexpr std::array kBehaviours = {setBehaviour<Kind::Vector2>, setBehaviour<Kind::Vector3>,
                                    setBehaviour<Kind::Vector4>, setBehaviour<Kind::Matrix3>,
                                    setBehaviour<Kind::Matrix4>, setBehaviour<Kind::Quaternion>};

}  // namespace

void defineType(lua_State* L, Kind kind, lua_CFunction construct) {
  const char* name = typeOf(kind).name;
  pushTypeTable(L, kind);
  lua_pushstring(L, name);
  lua_setfield(L, -2, "XType");
  kBehaviours[static_cast<int>(kind)](L);
  setMathFunctions(L, {{"__call", construct}});
  lua_pushvalue(L, -1);
  lua_setmetatable(L, -2);
  lua_pushvalue(L, -1);
  lua_setglobal(L, name);
}

void copyComponents(lua_State* L, Kind kind, int from, int to) {
  for (const Key key : typeOf(kind).keys) {
    pushComponent(L, from, key);
    setComponent(L, to, key);
  }
}

void setFromArguments(lua_State* L, Kind kind, int to) {
  const int last = lua_gettop(L);
  luaL_checktype(L, to, LUA_TTABLE);
  int argument = kFirstArgument;
  for (const Key key : typeOf(kind).keys) {
    argument <= last ? lua_pushvalue(L, argument++) : lua_pushnil(L);
    setComponent(L, to, key);
  }
}

int pushCopy(lua_State* L, Kind kind, int from) {
  copyComponents(L, kind, from, pushUnset(L, kind));
  return 1;
}

int pushFromArguments(lua_State* L, Kind kind) {
  setFromArguments(L, kind, pushUnset(L, kind));
  return 1;
}

void raiseWrongType(lua_State* L, Kind kind, std::string_view typeName) {
  lua::raise(L, fmt::format("{}() 错误的参数类型 {}", typeOf(kind).name, typeName));
}

void raiseWrongCount(lua_State* L, Kind kind, int count) {
  lua::raise(L, fmt::format("{}() 错误的参数个数 {}", typeOf(kind).name, count));
}

}  // namespace vexa::effects
