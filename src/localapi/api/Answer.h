#pragma once

#include <string>

#include "host/value/Value.h"

namespace vexa::localapi {

// An answer's "ec".
enum class Code {
  Ok = 0,
  ServerFault = 500,
  NotReady = 10001,
  JobFailed = 10002,
  NoFace = 10003,
  BadRequest = 40000,
  SignedOut = 40001,
  PostGone = 40002,
  Forbidden = 40003,
  NotFound = 40004,
  NameTaken = 40010,
  QuotaUsed = 40029,
  WrongCode = 40060,
  BadToken = 40061,
  NoAccount = 40066,
  UseSms = 40067,
  UserGone = 40124,
};

// What an endpoint returns. Its changes are kept, whatever the code.
struct Answer {
  Answer(Map data = {}) : data(std::move(data)) {}
  Answer(Code code, std::string message, Map data = {})
      : code(code), message(std::move(message)), data(std::move(data)) {}

  Code code = Code::Ok;
  std::string message;
  Map data;
};

// Thrown by an endpoint to fail and undo its changes.
struct Refusal {
  Code code;
  std::string message;
};

inline void require(bool condition, Code code, std::string_view message) {
  if (!condition) throw Refusal{code, std::string(message)};
}

}  // namespace vexa::localapi
