#pragma once

#include <typeinfo>

#include "scripting/effect_scripting/engine/Object.h"
#include "scripting/effect_scripting/values/MathValue.h"

// Engine objects as scripts hold them. An object is a userdata, the same one for as long as a script holds
// it. It keeps the fields that scripts give it, and finds its operations in the table of its class, which
// scripts may patch. Bound operations can take and give math values.
namespace vexa::effects {

// Comes before all else here.
void openObjects(lua_State* L);
// From now on handing out an object raises. Lua does not finalise what is made while its state closes.
void closeObjects(lua_State* L);

// Null becomes nil.
void pushObject(lua_State* L, const Shared<Object>& object);
// Null for anything but an engine object.
Shared<Object> toObject(lua_State* L, int index);
// Pushes a table, private to the object at `index`, whose values the object does not keep alive.
void pushLooseLinks(lua_State* L, int index);

// `binding.cast(object, className)`: the object when it is of that class or a derived one, else nil.
int cast(lua_State* L);

struct ClassDefinition {
  const char* name;
  const std::type_info& type;
  lua_CFunction isInstance;
  const char* base;
};

void defineClass(lua_State* L, const ClassDefinition& definition, Functions operations);
[[noreturn]] void raiseNotOfClass(lua_State* L, int index, const std::type_info& type);

// Publishes `engine[name]`. A base must have been defined before.
template <typename T>
void defineClass(lua_State* L, const char* name, Functions operations = {}, const char* base = nullptr) {
  const auto isInstance = [](lua_State* L) { return answer(L, !!dynamic_cast<T*>(toObject(L, 1).get())); };
  defineClass(L, {name, typeid(T), isInstance, base}, operations);
}

// As a parameter it is never null; one that may be nil is a `Nullable`.
template <std::derived_from<Object> T>
struct Convert<Shared<T>> {
  static Shared<T> read(lua_State* L, int index) {
    auto object = std::dynamic_pointer_cast<T>(toObject(L, index));
    if (!object) raiseNotOfClass(L, index, typeid(T));
    return object;
  }
  static void push(lua_State* L, const Shared<T>& object) { pushObject(L, object); }
};

template <typename T>
struct Nullable : Shared<T> {};

template <typename T>
struct Convert<Nullable<T>> {
  static Nullable<T> read(lua_State* L, int index) {
    return {lua_isnoneornil(L, index) ? nullptr : Convert<Shared<T>>::read(L, index)};
  }
};

template <typename T, typename... Arguments>
Shared<T> create(Arguments... arguments) {
  return std::make_shared<T>(std::move(arguments)...);
}

// The operation that stores its argument in a data member.
template <auto kMember>
int set(lua_State* L) {
  const auto object = read<std::tuple_element_t<0, Parameters<kMember>>>(L, 1);
  auto& member = (*object).*kMember;
  using Member = std::decay_t<decltype(member)>;
  if constexpr (requires { typename Member::element_type; }) {
    member = read<Nullable<typename Member::element_type>>(L, 2);
  } else {
    member = read<Member>(L, 2);
  }
  return 0;
}

}  // namespace vexa::effects
