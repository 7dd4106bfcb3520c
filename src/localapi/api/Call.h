#pragma once

#include <functional>
#include <optional>
#include <random>
#include <span>

#include "localapi/api/Answer.h"
#include "localapi/api/Links.h"
#include "localapi/content/Media.h"
#include "localapi/http/HttpServer.h"
#include "localapi/store/Database.h"

namespace vexa::localapi {

// Stands for the text message service.
struct Sms {
  std::string code;
  std::function<void(std::string phone, std::string code)> deliver;
};

// The rows that a request asks for. Queries fetch `limit()` of them; `trim` drops the one too many.
struct Page {
  int64_t start = 0;
  int64_t count = 0;

  int64_t limit() const { return count + 1; }
  // Gives the answer's "remain": 1 when more rows follow, else 0.
  int trim(std::vector<Map>& rows) const;
};

// One request, inside its transaction.
struct Call {
  Database& db;
  Media& media;
  const Links& links;
  const Sms& sms;
  std::mt19937_64& random;
  const HttpRequest& request;
  Map parameters;
  int64_t now = 0;
  // The signed-in user, or 0.
  int64_t me = 0;

  // Work on the media that takes a while, like making a clip, which an endpoint that runs in the database's
  // turn leaves to be done after it, beside the other requests. What the work returns then gives the answer,
  // in a turn of its own, once the session has been checked again; the answer that the endpoint returned is
  // dropped. Nothing read in the first turn may be trusted in the second.
  using Finish = std::function<Answer(Call&)>;
  std::function<Finish()> outside;

  // Pages send numbers as texts and ids as numbers, so both readers take either.
  std::string text(std::string_view key) const { return parameters[key].toText(); }
  int64_t whole(std::string_view key, int64_t fallback = 0) const;
  // From `startKey` and "count".
  Page page(std::string_view startKey, int64_t mostRows = 50) const;
  // The uploaded file; refuses a request without one, or with more than `mostMegabytes`.
  std::string_view file(size_t mostMegabytes) const;
};

struct Endpoint {
  enum class Access { SignedIn, Anyone };
  // The database takes one request at a time. An endpoint that touches only the media, like an upload that
  // is decoded and stored, runs after the session has been checked, beside the other requests; it must not
  // use the call's database or its random source.
  enum class Work { Database, MediaOnly };

  std::string_view path;
  Answer (*answer)(Call&);
  Access access = Access::SignedIn;
  Work work = Work::Database;
};
using Endpoints = std::span<const Endpoint>;

// An answer's list, with one record for each row.
Array listOf(const std::vector<Map>& rows, const std::function<Map(const Map&)>& record);

}  // namespace vexa::localapi
