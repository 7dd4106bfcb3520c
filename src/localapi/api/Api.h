#pragma once

#include <mutex>

#include "localapi/api/Call.h"

namespace vexa::localapi {

// Finds a POST's endpoint, checks the session, runs the endpoint in a transaction and wraps its answer
// as {"ec", "errcode", "errmsg", "data"}. Any thread may call; requests take turns. What goes wrong is told
// to `log`.
class Api {
 public:
  using Log = std::function<void(std::string_view line)>;

  Api(const std::filesystem::path& databaseFile, Media& media, Links links, Sms sms, uint64_t seed, Log log);

  // Whether the world was seeded at this start, so that no session from before is open in it.
  bool isNewWorld() const { return db_.isNew(); }
  HttpResponse serve(const HttpRequest& request);
  // Throws std::invalid_argument for an unknown user.
  std::string signIn(const std::string& userId);

 private:
  Answer answer(const Endpoint& endpoint, const HttpRequest& request);

  std::mutex turn_;
  const Log log_;
  Database db_;
  Media& media_;
  const Links links_;
  const Sms sms_;
  std::mt19937_64 random_;
};

}  // namespace vexa::localapi
