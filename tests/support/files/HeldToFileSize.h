#pragma once

#include <csignal>
#include <cstddef>

#include <sys/resource.h>

namespace vexa::test {

// While it lives, no file that the process writes may grow past `bytes`: a write beyond fails, as on a full
// disk, instead of ending the process with a signal. It holds every thread of the process.
class HeldToFileSize {
 public:
  explicit HeldToFileSize(size_t bytes);
  ~HeldToFileSize();

  HeldToFileSize(const HeldToFileSize&) = delete;
  HeldToFileSize& operator=(const HeldToFileSize&) = delete;

 private:
  rlimit saved_{};
  struct sigaction savedAction_ {};
};

}  // namespace vexa::test
