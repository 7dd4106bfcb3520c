#pragma once

#include <span>
#include <string>

#include "scripting/effect_scripting/bridge/Bind.h"
#include "scripting/effect_scripting/math/Matrix.h"
#include "scripting/effect_scripting/math/Quaternion.h"

// The six math types as scripts hold them: tables of their components, linked to the table of their type.
//
// Hashing a key's name on every access would cost more than the arithmetic, so the keys and the type tables
// are upvalues. Whatever here touches a value therefore works only inside a function that was made by
// `pushMathFunction` or `setMathFunctions`. Indices are absolute.
namespace vexa::effects {

enum class Kind { Vector2, Vector3, Vector4, Matrix3, Matrix4, Quaternion, Number, Other };

// Stands for the name of a component.
using Key = int;

constexpr Key vectorKey(int position) {
  return position;
}

constexpr Key elementKey(int row, int column) {
  return 4 + 4 * row + column;
}

struct ValueType {
  const char* name;
  std::span<const Key> keys;  // in the order of the C++ type's array
  int rows;                   // 0 for all but matrices
};

const ValueType& typeOf(Kind kind);
const char* nameOf(Key key);

template <typename T>
constexpr Kind kKindOf = Kind::Number;
template <size_t N>
constexpr Kind kKindOf<Vector<N>> = N == 2   ? Kind::Vector2
                                    : N == 3 ? Kind::Vector3
                                             : Kind::Vector4;
template <size_t N>
constexpr Kind kKindOf<Matrix<N>> = N == 3 ? Kind::Matrix3 : Kind::Matrix4;
template <>
inline constexpr Kind kKindOf<Quaternion> = Kind::Quaternion;

void pushMathFunction(lua_State* L, lua_CFunction function);
void setMathFunctions(lua_State* L, Functions functions);
// The table of a type, empty until the type is defined. Works in any function.
void pushTypeTable(lua_State* L, Kind kind);

// Any table that carries a type's tag is of that kind. These never raise.
Kind kindOf(lua_State* L, int index);
void pushTypeName(lua_State* L, int index);
std::string typeName(lua_State* L, int index);

// Components of any kind, one at a time. `setComponent` pops its value.
int pushComponent(lua_State* L, int index, Key key);
void setComponent(lua_State* L, int index, Key key);
// Pushes a value whose components are unset, and gives its index.
int pushUnset(lua_State* L, Kind kind);

// Reads whatever has the fields, tagged or not; raises when one of them is no number.
void readNumbers(lua_State* L, int index, Kind kind, double* numbers);
void writeNumbers(lua_State* L, int index, Kind kind, const double* numbers);
void pushNumbers(lua_State* L, Kind kind, const double* numbers);

template <Components T>
struct Convert<T> {
  static T read(lua_State* L, int index) {
    T value;
    readNumbers(L, index, kKindOf<T>, value.data());
    return value;
  }
  static void push(lua_State* L, const T& value) { pushNumbers(L, kKindOf<T>, value.data()); }
};

template <Components T>
void write(lua_State* L, int index, const T& value) {
  writeNumbers(L, index, kKindOf<T>, value.data());
}

}  // namespace vexa::effects
