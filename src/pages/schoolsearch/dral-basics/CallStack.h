#pragma once

#include <string>
#include <vector>

namespace vexa::dral {

// The calls in progress, for traces. A function is on it while it holds a `Frame`.
class CallStack {
 public:
  struct Call {
    // Empty for a function that was called without a name, as a callback is.
    std::string name;
    std::string chunkName;
    std::string shortSource;
    int currentLine = 0;
    bool native = false;

    bool isProtectedCall() const { return native && (name == "pcall" || name == "xpcall"); }
  };

  class [[nodiscard]] Frame {
   public:
    Frame(CallStack& stack, Call call) : stack_(stack) { stack.calls_.push_back(std::move(call)); }
    Frame(const Frame&) = delete;
    ~Frame() { stack_.calls_.pop_back(); }

   private:
    CallStack& stack_;
  };

  // A function of the host or of the runtime itself.
  Frame enterNative(std::string name) { return {*this, {.name = std::move(name), .native = true}}; }

  // Level 1 is the innermost call; null beyond the outermost.
  const Call* at(int level) const;
  // The calls from this level outwards, by their script positions.
  std::string describe(int level) const;

 private:
  std::vector<Call> calls_;
};

}  // namespace vexa::dral
