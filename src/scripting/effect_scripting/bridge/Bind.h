#pragma once

#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "scripting/effect_scripting/bridge/Calls.h"
#include "scripting/lua/Stack.h"

// Makes Lua functions of plain C++ ones: `bind<f>` reads f's parameters from the arguments and pushes its
// result. A wrong argument and a std::exception both become Lua errors.
namespace vexa::effects {

// How a C++ type crosses: `read(L, index)` takes an absolute index, and `push(L, value)` adds to the stack.
template <typename T>
struct Convert;

template <typename T>
T read(lua_State* L, int index) {
  return Convert<T>::read(L, index);
}

template <typename T>
void push(lua_State* L, const T& value) {
  Convert<T>::push(L, value);
}

// Pushes a function's result, and gives the number of values that it makes.
template <typename T>
int answer(lua_State* L, const T& result) {
  const int top = lua_gettop(L);
  push(L, result);
  return lua_gettop(L) - top;
}

template <>
struct Convert<bool> {
  static bool read(lua_State* L, int index) { return lua_toboolean(L, index); }
  static void push(lua_State* L, bool value) { lua_pushboolean(L, value); }
};

template <>
struct Convert<lua_Integer> {
  static lua_Integer read(lua_State* L, int index) { return luaL_checkinteger(L, index); }
  static void push(lua_State* L, lua_Integer value) { lua_pushinteger(L, value); }
};

// Whatever C++ computes reaches a script as a float, whole or not, so that the script's own arithmetic on it
// is float arithmetic: no wrapping around, no error for a remainder of zero, and the sign of a zero kept.
template <>
struct Convert<double> {
  static double read(lua_State* L, int index) { return luaL_checknumber(L, index); }
  static void push(lua_State* L, double value) { lua_pushnumber(L, value); }
};

template <typename T>
requires std::same_as<T, std::string> || std::same_as<T, std::string_view>
struct Convert<T> {
  static T read(lua_State* L, int index) { return T(lua::checkText(L, index)); }
  static void push(lua_State* L, std::string_view value) { lua::pushText(L, value); }
};

template <typename T>
struct Convert<std::optional<T>> {
  static std::optional<T> read(lua_State* L, int index) {
    if (lua_isnoneornil(L, index)) return std::nullopt;
    return Convert<T>::read(L, index);
  }
  static void push(lua_State* L, const std::optional<T>& value) {
    value ? Convert<T>::push(L, *value) : lua_pushnil(L);
  }
};

// A sequence.
template <typename T>
struct Convert<std::vector<T>> {
  static std::vector<T> read(lua_State* L, int index) {
    luaL_checktype(L, index, LUA_TTABLE);
    std::vector<T> items;
    for (; lua_rawgeti(L, index, items.size() + 1) != LUA_TNIL; lua_pop(L, 1)) {
      items.push_back(Convert<T>::read(L, lua_gettop(L)));
    }
    lua_pop(L, 1);
    return items;
  }
  static void push(lua_State* L, const std::vector<T>& items) {
    lua_createtable(L, static_cast<int>(items.size()), 0);
    lua_Integer position = 0;
    for (const auto& item : items) {
      Convert<T>::push(L, item);
      lua_rawseti(L, -2, ++position);
    }
  }
};

// Several results.
template <typename... T>
struct Convert<std::tuple<T...>> {
  static void push(lua_State* L, const std::tuple<T...>& values) {
    std::apply([L](const T&... value) { (Convert<T>::push(L, value), ...); }, values);
  }
};

// What a call takes. The object of a member comes first, and is kept alive while the call runs.
template <typename F>
struct ParametersOf;
template <typename R, typename... A>
struct ParametersOf<R (*)(A...)> : std::type_identity<std::tuple<std::decay_t<A>...>> {};
template <typename R, typename C, typename... A>
struct ParametersOf<R (C::*)(A...)> : ParametersOf<R (*)(std::shared_ptr<C>, A...)> {};
template <typename R, typename C, typename... A>
struct ParametersOf<R (C::*)(A...) const> : ParametersOf<R (C::*)(A...)> {};
template <typename R, typename C>
struct ParametersOf<R C::*> : ParametersOf<R (C::*)()> {};

template <auto F>
using Parameters = typename ParametersOf<decltype(F)>::type;

// Calls F with the arguments from `first` on and returns a copy of its result.
template <auto F, size_t... I>
auto evaluate(lua_State* L, [[maybe_unused]] int first, std::index_sequence<I...>) {
  try {
    return std::apply(F, Parameters<F>{read<std::tuple_element_t<I, Parameters<F>>>(L, first + I)...});
  } catch (const std::exception& error) {
    lua::raise(L, error.what());
  }
}

template <auto F>
auto evaluate(lua_State* L, int first = 1) {
  return evaluate<F>(L, first, std::make_index_sequence<std::tuple_size_v<Parameters<F>>>());
}

// F is a function, a member function, or a data member to be read.
template <auto F, int kFirst = 1>
int bind(lua_State* L) {
  if constexpr (std::is_void_v<decltype(evaluate<F>(L))>) {
    evaluate<F>(L, kFirst);
    return 0;
  } else {
    return answer(L, evaluate<F>(L, kFirst));
  }
}

}  // namespace vexa::effects
