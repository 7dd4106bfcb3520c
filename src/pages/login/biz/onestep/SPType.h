#pragma once

#include "host/services/Settings.h"

namespace vexa::login {

// One of the three mainland carriers.
struct SPType {
  // As the host's carrier facility reports it.
  int type;
  // The title of its terms.
  const char* source;
  // The line under the logo.
  const char* auth;
  // What the server knows it by.
  const char* code;
  // The address of its terms.
  std::string Settings::*link;

  // Null for any other type.
  static const SPType* of(int type);
};

}  // namespace vexa::login
