#pragma once

#include "pages/schoolsearch/dral-basics/DVM.h"

// The built-in types, whose values are plain values or host objects, and the small companions.
namespace vexa::dral {

class DralList;

// Texts and numbers are the same by value, everything else by identity.
bool isSame(const Value& a, const Value& b);
// What printing shows for a value.
std::string textFormOf(const Value& value);

// A class without fields whose constructor does nothing.
template <typename Self>
struct Marker : Instance {
  Ref<Self> init_0() { return refTo(static_cast<Self*>(this)); }
};

// Declares what every value can do; none of it has a body.
struct Any : Marker<Any>, Printable {
  static const Module kClass;
  Value equals_0(const Value&) const { return {}; }
  Value hashCode_0() const { return {}; }
  Text toString_0() const override { return std::nullopt; }
};

struct Boolean : Marker<Boolean> {
  static const Module kClass;
};

struct Int : Marker<Int> {
  static const Module kClass;
};

struct Number : Marker<Number> {
  static const Module kClass;
};

struct String : Marker<String> {
  static const Module kClass;
};

struct Table : Instance {
  static const Module kClass;
};

struct Bridged : Instance {
  static const Module kClass;
};

// Its static "instance" is the one there is.
struct LuaOS : Marker<LuaOS> {
  static const Module kClass;
};

// Its static "instance" is the Unit value, which is a record and no instance of the class.
struct Unit : Instance, Printable {
  static const Module kClass;
  static Value record() { return vexa::Table{{"__type", "Unit"}}; }
  Text toString_0() const override { return "dral.Unit"; }
};

// The types of functions with 0 to 5 parameters.
Module functionClass(int parameters);
template <int kParameters>
struct Function : Marker<Function<kParameters>> {
  static inline const Module kClass = functionClass(kParameters);
};
using Function0 = Function<0>;
using Function1 = Function<1>;
using Function2 = Function<2>;
using Function3 = Function<3>;
using Function4 = Function<4>;
using Function5 = Function<5>;

// The companions that only register.
extern const Module AnyDral, BooleanDral, FunctionDral, PrimitivesDral, TableDral;

struct BridgedDral {
  static const Module kModule;
  // One step of a loop over a host list, from the previous index (0 at first); nothing past the end.
  static std::optional<std::pair<int64_t, Value>> loopOnList_0(DVM& dvm, const vexa::Array& list,
                                                               int64_t index);
};

struct LuaOSDral {
  static const Module kModule;
  static Ref<LuaOS> OS(DVM& dvm) { return dvm.staticValue(kModule, "OS").object<LuaOS>(); }
};

struct UnitDral {
  static const Module kModule;
  static Value UNIT(DVM& dvm) { return dvm.staticValue(kModule, "UNIT"); }
};

struct StringDral {
  static const Module kModule;
  // The non-empty runs between the separators, each byte of which is one.
  static Ref<DralList> split_0(DVM& dvm, std::string_view text, std::string_view separators);
};

// Each writes one line to the console.
struct interpDral {
  static const Module kModule;
  static void println_0(DVM& dvm, const Value& value) { println(dvm, value); }
  static void println_1(DVM& dvm, const Value& value) { println(dvm, value); }
  static void println_2(DVM& dvm, const Value& value) { println(dvm, value); }
  // Shows what is in the table.
  static void println_3(DVM& dvm, const Value& table);
  static void println_4(DVM& dvm, const Value& value) { println(dvm, value); }

 private:
  static void println(DVM& dvm, const Value& value);
};

struct MathDral {
  static const Module kModule;
  static constexpr double PI = 3.141592653589793;
  static constexpr double E = 2.718281828459045;
};

}  // namespace vexa::dral
