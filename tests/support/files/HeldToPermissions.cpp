#include "support/files/HeldToPermissions.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include <sys/syscall.h>
#include <unistd.h>

namespace vexa::test {
namespace {

// The raw calls act on this thread alone, which is the point.
void set(__user_cap_header_struct& header, __user_cap_data_struct* data) {
  if (syscall(SYS_capset, &header, data) != 0)
    throw std::runtime_error(std::string("capset: ") + std::strerror(errno));
}

}  // namespace

HeldToPermissions::HeldToPermissions() {
  if (syscall(SYS_capget, &header_, saved_) != 0)
    throw std::runtime_error(std::string("capget: ") + std::strerror(errno));
  __user_cap_data_struct lowered[_LINUX_CAPABILITY_U32S_3];
  std::memcpy(lowered, saved_, sizeof lowered);
  for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
    lowered[CAP_TO_INDEX(capability)].effective &= ~CAP_TO_MASK(capability);
  set(header_, lowered);
}

HeldToPermissions::~HeldToPermissions() {
  // Taking up again what the thread was permitted cannot fail.
  syscall(SYS_capset, &header_, saved_);
}

}  // namespace vexa::test
