#include "pages/schoolsearch/dral/Builtins.h"

#include <sstream>

#include "pages/schoolsearch/dral/Collections.h"

namespace vexa::dral {
namespace {

std::string rendered(const Value& value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

void makeLuaOS(DVM& dvm) {
  dvm.setStatic(LuaOS::kClass, "instance", dvm.create<LuaOS>()->init_0());
}

void makeUnit(DVM& dvm) {
  dvm.setStatic(Unit::kClass, "instance", Unit::record());
}

void publishOS(DVM& dvm) {
  dvm.setStatic(LuaOSDral::kModule, "OS", dvm.staticValue(LuaOS::kClass, "instance"));
}

void publishUnit(DVM& dvm) {
  dvm.setStatic(UnitDral::kModule, "UNIT", dvm.staticValue(Unit::kClass, "instance"));
}

}  // namespace

const Module Any::kClass{"Any.dral", "dral", "Any"};
const Module Boolean::kClass{"Boolean.dral", "dral", "Boolean"};
const Module Int::kClass{"Primitives.dral", "dral", "Int"};
const Module Number::kClass{"Primitives.dral", "dral", "Number"};
const Module String::kClass{"String.dral", "dral", "String"};
const Module Table::kClass{"Table.dral", "dral", "Table"};
const Module Bridged::kClass{"Bridged.dral", "dral", "Bridged"};
const Module LuaOS::kClass{"LuaOS.dral", "dral", "LuaOS", {}, nullptr, makeLuaOS};
const Module Unit::kClass{"Unit.dral", "dral", "Unit", {}, nullptr, makeUnit};

const Module AnyDral{"Any.dral", "dral"};
const Module BooleanDral{"Boolean.dral", "dral"};
const Module FunctionDral{"Function.dral", "dral"};
const Module PrimitivesDral{"Primitives.dral", "dral"};
const Module TableDral{"Table.dral", "dral"};
const Module BridgedDral::kModule{"Bridged.dral", "dral", "", {{"__loopOnList_0", 5}}};
const Module LuaOSDral::kModule{"LuaOS.dral", "dral", "", {}, nullptr, publishOS};
const Module UnitDral::kModule{"Unit.dral", "dral", "", {}, nullptr, publishUnit};
const Module StringDral::kModule{"String.dral", "dral", "", {{"split_0", 7}}};
const Module interpDral::kModule{"interp.dral", "dral"};
const Module MathDral::kModule{"Math.dral", "dral.math"};

Module functionClass(int parameters) {
  static constexpr std::string_view kNames[] = {"Function0", "Function1", "Function2",
                                                "Function3", "Function4", "Function5"};
  return {"Function.dral", "dral", kNames[parameters], {{"__init_0", 3 + 6 * parameters}}};
}

bool isSame(const Value& a, const Value& b) {
  if (a.isMap()) return b.isMap() && a.map().identity() == b.map().identity();
  if (a.isArray()) return b.isArray() && a.array().identity() == b.array().identity();
  if (a.isTable()) return b.isTable() && a.table().identity() == b.table().identity();
  return a == b;
}

std::string textFormOf(const Value& value) {
  if (value.isAbsent()) return "nil";
  if (value.isText() || value.isNumber() || value.isFlag()) return value.toText();
  const auto instance = value.object<Instance>();
  if (!instance) return rendered(value);
  const auto* printable = dynamic_cast<const Printable*>(instance.get());
  return (printable ? printable->toString_0() : std::nullopt).value_or(instance->runtimeClass().globalName());
}

std::optional<std::pair<int64_t, Value>> BridgedDral::loopOnList_0(DVM& dvm, const vexa::Array& list,
                                                                   int64_t index) {
  const auto frame = dvm.enter(kModule, "__loopOnList_0");
  if (index < 0 || index >= std::ssize(list)) return std::nullopt;
  return std::pair(index + 1, list[index]);
}

Ref<DralList> StringDral::split_0(DVM& dvm, std::string_view text, std::string_view separators) {
  const auto frame = dvm.enter(kModule, "split_0");
  auto pieces = dvm.create<DralList>()->init_0();
  for (size_t begin = text.find_first_not_of(separators); begin != text.npos;) {
    const size_t end = text.find_first_of(separators, begin);
    pieces->add_1(text.substr(begin, end - begin));
    begin = text.find_first_not_of(separators, end);
  }
  return pieces;
}

void interpDral::println(DVM& dvm, const Value& value) {
  dvm.import(kModule);
  dvm.console.log(textFormOf(value));
}

void interpDral::println_3(DVM& dvm, const Value& table) {
  println(dvm, rendered(table));
}

}  // namespace vexa::dral
