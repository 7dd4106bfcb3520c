#include "pages/schoolsearch/dral-basics/DVM.h"

#include <fmt/format.h>

namespace vexa::dral {

void DVM::import(const Module& module) {
  if (!statics_.try_emplace(&module).second) return;
  define(module.path(), {std::string(module.sourceFile), std::string(module.sourcePackage),
                         std::string(module.sourceName), module.lineNumberTable()});
  if (module.superclass) import(*module.superclass);
  if (module.onLoad) module.onLoad(*this);
}

CallStack::Frame DVM::enter(const Module& module, std::string_view function) {
  import(module);
  const auto chunk = module.path();
  return {stack, {std::string(function), chunk, chunk, module.scriptLineOf(function)}};
}

void DVM::setStatic(const Module& module, std::string_view name, Value value) {
  import(module);
  statics_[&module].put(name, std::move(value));
}

Value DVM::staticValue(const Module& module, std::string_view name) {
  import(module);
  const Value value = statics_[&module][name];
  return value.isAbsent() && module.superclass ? staticValue(*module.superclass, name) : value;
}

int DVM::locateLineNumber(int line, std::span<const int> lineNumberTable) {
  size_t low = 0;
  for (size_t high = lineNumberTable.size() / 2; low < high;) {
    const size_t middle = low + (high - low) / 2;
    if (line < lineNumberTable[2 * middle]) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return low == 0 ? 0 : lineNumberTable[2 * low - 1];
}

std::string_view DVM::trimName(std::string_view name) {
  return name.substr(0, name.rfind('_'));
}

std::string DVM::traceback(const Text& message, int level) {
  const CallStack::Frame frame(stack, {"traceback", "dral-basics.lib.DVM", "dral-basics.lib.DVM"});
  std::string trace = "Exception: " + message.value_or("");

  // A function without a name shows only when a protected call ran it.
  const CallStack::Call* held = nullptr;
  for (; const auto* call = stack.at(level); ++level) {
    const auto* earlier = std::exchange(held, nullptr);
    if (call->isProtectedCall()) {
      if (earlier) trace += describe(*earlier, false);
    } else if (call->native) {
      trace += "\n\tat C(:?)";
    } else if (call->name.empty()) {
      held = call;
    } else {
      trace += describe(*call, true);
    }
  }
  return trace;
}

std::string DVM::describe(const CallStack::Call& call, bool named) const {
  const auto found = fileInfos.find(call.chunkName);
  if (found == fileInfos.end()) {
    return fmt::format("\n\tat {}({}:{})", named ? call.name : "main chunk", call.shortSource,
                       call.currentLine);
  }
  const FileInfo& file = found->second;
  return fmt::format("\n\tat {}.{}.{}({}:{})", file.sourcePackage, file.sourceName,
                     named ? trimName(call.name) : "?", file.sourceFile,
                     locateLineNumber(call.currentLine, file.lineNumberTable));
}

}  // namespace vexa::dral
