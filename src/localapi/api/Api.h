#pragma once

#include <mutex>

#include "localapi/api/Call.h"

namespace vexa::localapi {

// Finds a POST's endpoint, checks the session, runs the endpoint in a transaction and wraps its answer
// as {"ec", "errcode", "errmsg", "data"}. Any thread may call; requests take turns.
class Api {
 public:
  Api(const std::filesystem::path& databaseFile, Media& media, Links links, Sms sms, uint64_t seed);

  HttpResponse serve(const HttpRequest& request);
  // Throws std::invalid_argument for an unknown user.
  std::string signIn(const std::string& userId);

 private:
  Answer answer(const Endpoint& endpoint, const HttpRequest& request);

  std::mutex turn_;
  Database db_;
  Media& media_;
  const Links links_;
  const Sms sms_;
  std::mt19937_64 random_;
};

}  // namespace vexa::localapi
