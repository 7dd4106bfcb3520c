/*
 * Registers each throwable class with the source lines of its constructors and its superclass, and
 * does the recording that they all share. The constructors of the subclasses hand on, class by
 * class, to the root's, where every path ends in `Throwable::init_0`; it stores message and cause
 * and captures both traces. An `Exception` is then wrapped by `pack_0` for throwing.
 */
#include "pages/schoolsearch/dral/Exceptions.h"

#include "pages/schoolsearch/dral/Builtins.h"

namespace vexa::dral {
namespace {

constexpr std::string_view kFile = "Exceptions.dral";
// Both traces leave out the root's own constructors.
constexpr int kTraceLevel = 4;

// A class whose constructors stand on consecutive lines.
template <typename Super>
Module declare(std::string_view name, int line, size_t constructors,
               std::vector<Module::Function> methods = {}) {
  std::vector<Module::Function> functions{
      {"__init_0", line}, {"__init_1", line + 1}, {"__init_2", line + 2}, {"__init_3", line + 3}};
  functions.resize(constructors);
  for (const auto& method : methods) functions.push_back(method);
  return {kFile, "dral", name, functions, &Super::kClass};
}

// An absent value gives no message at all, instead of a text that stands for absence.
Text stringFormOf(const Value& value) {
  if (value.isAbsent()) return std::nullopt;
  // An error has no string form of its own.
  const auto throwable = value.object<Throwable>();
  return throwable && !value.object<Exception>() ? throwable->traceback_ : textFormOf(value);
}

}  // namespace

const Module ExceptionsDral{kFile, "dral"};
const Module Throwable::kClass{
    kFile, "dral", "Throwable", {{"__init_0", 4}, {"__init_1", 13}, {"__init_2", 15}, {"__init_3", 17}}};
const Module Error::kClass = declare<Throwable>("Error", 21, 4);
const Module AssertionError::kClass = declare<Error>("AssertionError", 102, 2);
const Module Exception::kClass =
    declare<Throwable>("Exception", 28, 4, {{"message_0", 33}, {"pack_0", 37}, {"toString_0", 43}});
const Module RuntimeException::kClass = declare<Exception>("RuntimeException", 49, 4);
const Module IllegalArgumentException::kClass = declare<RuntimeException>("IllegalArgumentException", 56, 4);
const Module IllegalStateException::kClass = declare<RuntimeException>("IllegalStateException", 63, 4);
const Module IndexOutOfBoundsException::kClass =
    declare<RuntimeException>("IndexOutOfBoundsException", 70, 2);
const Module ConcurrentModificationException::kClass =
    declare<RuntimeException>("ConcurrentModificationException", 75, 2);
const Module UnsupportedOperationException::kClass =
    declare<RuntimeException>("UnsupportedOperationException", 80, 4);
const Module NumberFormatException::kClass =
    declare<IllegalArgumentException>("NumberFormatException", 87, 2);
const Module NullPointerException::kClass = declare<RuntimeException>("NullPointerException", 92, 2);
const Module ClassCastException::kClass = declare<RuntimeException>("ClassCastException", 97, 2);
const Module NoSuchElementException::kClass = declare<RuntimeException>("NoSuchElementException", 107, 2);
const Module ArithmeticException::kClass = declare<RuntimeException>("ArithmeticException", 112, 2);

Ref<Throwable> Throwable::init_0(const Text& message, const Ref<Throwable>& cause) {
  const auto frame = dvm().enter(kClass, "__init_0");
  message_ = message;
  cause_ = cause;
  // The traces are taken while the constructors' frames are still open, so they show where the
  // object was made, not where it is raised later.
  traceback_ = dvm().traceback(message, kTraceLevel);
  origin_ = dvm().stack.describe(kTraceLevel);
  return refTo(this);
}

Ref<Throwable> Throwable::init_1(const Text& message) {
  const auto frame = dvm().enter(kClass, "__init_1");
  return init_0(message, nullptr);
}

Ref<Throwable> Throwable::init_2(const Ref<Throwable>& cause) {
  const auto frame = dvm().enter(kClass, "__init_2");
  return init_0(stringFormOf(cause), cause);
}

Ref<Throwable> Throwable::init_3() {
  const auto frame = dvm().enter(kClass, "__init_3");
  return init_0(std::nullopt, nullptr);
}

// Hides the inherited overload that takes a message, so the argument goes through `stringFormOf`
// whatever its type.
Ref<AssertionError> AssertionError::init_1(const Value& value) {
  return WithMessage::init_1(stringFormOf(value));
}

// `Packed` builds its `what()` text at once from both traces, so a constructor must have run
// before this call.
Packed Exception::pack_0() {
  return Packed(refTo(this));
}

}  // namespace vexa::dral
