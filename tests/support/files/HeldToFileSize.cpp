/*
 * Lowers the soft file size limit while an object lives; SIGXFSZ is ignored before the limit drops
 * and restored after it rises.
 */
#include "support/files/HeldToFileSize.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace vexa::test {

HeldToFileSize::HeldToFileSize(size_t bytes) {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  if (getrlimit(RLIMIT_FSIZE, &saved_) != 0 || sigaction(SIGXFSZ, &ignore, &savedAction_) != 0)
    throw std::runtime_error(std::string("file size limit: ") + std::strerror(errno));
  // The hard limit stays as it was, so the soft one can rise again without privilege.
  const rlimit held{bytes, saved_.rlim_max};
  if (setrlimit(RLIMIT_FSIZE, &held) != 0)
    throw std::runtime_error(std::string("setrlimit: ") + std::strerror(errno));
}

HeldToFileSize::~HeldToFileSize() {
  setrlimit(RLIMIT_FSIZE, &saved_);
  sigaction(SIGXFSZ, &savedAction_, nullptr);
}

}  // namespace vexa::test
