#include "scripting/debugger/Breakpoints.h"

namespace vexa::debugger {

void Breakpoints::set_breakpoint(const std::string& file, Line line) {
  files_[line].insert(file);
  slots_[slotOf(line)] = true;
}

void Breakpoints::remove_breakpoint(const std::string& file, Line line) {
  if (file == "*" && line == 0) files_.clear();
  if (const auto entry = files_.find(line); entry != files_.end()) {
    entry->second.erase(file);
    if (entry->second.empty()) files_.erase(entry);
  }
  slots_ = {};
  for (const auto& entry : files_) slots_[slotOf(entry.first)] = true;
}

bool Breakpoints::has_breakpoint(const std::string& file, Line line) const {
  const auto entry = files_.find(line);
  return entry != files_.end() && entry->second.contains(file);
}

}  // namespace vexa::debugger
