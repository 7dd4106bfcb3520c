#pragma once

#include <linux/capability.h>

namespace vexa::test {

// While it lives, the calling thread is held to the permissions of files and folders as any user is, also
// when the tests run as root: it lays down the capabilities that pass over them, and takes them up again at
// its end. Other threads keep theirs.
class HeldToPermissions {
 public:
  HeldToPermissions();
  ~HeldToPermissions();

  HeldToPermissions(const HeldToPermissions&) = delete;
  HeldToPermissions& operator=(const HeldToPermissions&) = delete;

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[_LINUX_CAPABILITY_U32S_3]{};
};

}  // namespace vexa::test
