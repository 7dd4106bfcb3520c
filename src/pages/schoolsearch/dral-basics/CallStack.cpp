#include "pages/schoolsearch/dral-basics/CallStack.h"

#include <fmt/format.h>

namespace vexa::dral {

const CallStack::Call* CallStack::at(int level) const {
  return level >= 1 && level <= std::ssize(calls_) ? &calls_[calls_.size() - level] : nullptr;
}

std::string CallStack::describe(int level) const {
  std::string text = "stack traceback:";
  for (; const Call* call = at(level); ++level) {
    const auto place = call->native ? "[C]" : fmt::format("{}:{}", call->shortSource, call->currentLine);
    text += fmt::format("\n\t{}: in {}", place, call->name.empty() ? "?" : call->name);
  }
  return text;
}

}  // namespace vexa::dral
