#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace vexa::debugger {

using Line = int64_t;

// Keyed by line first, so that the hook rejects almost every line before it needs a file name.
class Breakpoints {
 public:
  void set_breakpoint(const std::string& file, Line line);
  // The file "*" with the line 0 removes them all.
  void remove_breakpoint(const std::string& file, Line line);
  bool has_breakpoint(const std::string& file, Line line) const;

  // Whether some file has one on this line. The quick form may say yes wrongly, but never no.
  bool anyAt(Line line) const { return files_.contains(line); }
  bool maybeAt(Line line) const { return slots_[slotOf(line)]; }

  const std::map<Line, std::set<std::string>>& byLine() const { return files_; }

 private:
  static constexpr size_t kSlots = 4096;
  static size_t slotOf(Line line) { return static_cast<size_t>(line) % kSlots; }

  std::map<Line, std::set<std::string>> files_;
  std::array<bool, kSlots> slots_{};
};

}  // namespace vexa::debugger
