/*
 * Turns an HTTP request into an endpoint's answer in a JSON envelope. `serve` finds the endpoint
 * by its path and maps failures to codes, while `answer` checks the session and runs the endpoint.
 * The mutex `turn_` guards the database and the random source, which the server's threads share,
 * so slow media work is done between turns and not within one.
 */
#include "localapi/api/Api.h"

#include <ctime>

#include <fmt/format.h>

#include "host/value/Json.h"
#include "localapi/api/Calendar.h"
#include "localapi/api/Sessions.h"
#include "localapi/endpoints/Endpoints.h"
#include "localapi/world/Seed.h"

namespace vexa::localapi {
namespace {

// How long a user has to withdraw the deletion of their account.
constexpr int64_t kGracePeriod = 14 * kDay;
constexpr std::string_view kSignedOut = "登录已失效，请重新登录";

// The areas are searched in order, so if two endpoints had the same path, the first would win.
const Endpoint* findEndpoint(std::string_view path) {
  for (const auto area : {signInEndpoints(), profileEndpoints(), relationEndpoints(), stylingEndpoints(),
                          postEndpoints(), commentEndpoints(), likeEndpoints(), noticeEndpoints(),
                          avatarEndpoints(), talkingAvatarEndpoints(), directoryEndpoints()}) {
    for (const auto& endpoint : area) {
      if (endpoint.path == path) return &endpoint;
    }
  }
  return nullptr;
}

// An empty body or a form gives no parameters; a form's parts are read from the request itself.
// Any other body must be a JSON object, so a list is refused.
Map parametersOf(const HttpRequest& request) {
  if (request.body.empty() || request.isForm) return {};
  const auto parsed = parseJson(request.body);
  require(parsed && parsed->isMap(), Code::BadRequest, "请求参数不合法");
  return parsed->map();
}

void seedToday(Database& db) {
  seedWorld(db, std::time(nullptr));
}

HttpResponse envelope(const Answer& answer, int status = 200) {
  const auto code = static_cast<int>(answer.code);
  const Map body{{"ec", code}, {"errcode", code}, {"errmsg", answer.message}, {"data", answer.data}};
  return {"application/json", toJson(body), status};
}

}  // namespace

Api::Api(const std::filesystem::path& databaseFile, Media& media, Links links, Sms sms, uint64_t seed,
         Log log)
    : log_(std::move(log)),
      db_(databaseFile, seedToday, log_),
      media_(media),
      links_(std::move(links)),
      sms_(std::move(sms)),
      random_(seed) {
  try {
    // A NULL `leaving_since` never compares as smaller, so users who are not leaving stay. An
    // unusable file that shows itself at this statement is reported with its path.
    db_.run("DELETE FROM users WHERE leaving_since < ?", {std::time(nullptr) - kGracePeriod});
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{} cannot be read ({})", databaseFile.string(), error.what()));
  }
}

HttpResponse Api::serve(const HttpRequest& request) {
  const auto* endpoint = findEndpoint(request.path);
  if (!endpoint) return envelope({Code::NotFound, "接口不存在"}, 404);
  // A refusal is an ordinary answer with HTTP status 200 and its code in the body. `Refusal` does
  // not derive from std::exception, so it needs a handler of its own.
  try {
    return envelope(answer(*endpoint, request));
  } catch (const Refusal& refusal) {
    return envelope({refusal.code, refusal.message});
  } catch (const std::exception& fault) {
    log_(fmt::format("local API: {} failed: {}", endpoint->path, fault.what()));
    return envelope({Code::ServerFault, "服务器开小差了，请稍后再试"}, 500);
  }
}

Answer Api::answer(const Endpoint& endpoint, const HttpRequest& request) {
  // The parameters are parsed before a turn is taken, so a malformed body is refused before the
  // session is looked at. `now` is read once and stays the same through both turns.
  Call call{db_, media_, links_, sms_, random_, request, parametersOf(request), std::time(nullptr)};
  const bool inTurn = endpoint.work == Endpoint::Work::Database;
  const auto inATurn = [&](const std::function<void()>& step) {
    // The lock is taken before the transaction begins and released after it has ended, so
    // transactions of two requests never overlap.
    const std::lock_guard lock(turn_);
    db_.transaction(step);
  };
  Answer answer;
  inATurn([&] {
    call.me = sessionUser(db_, request.authorization);
    require(call.me || endpoint.access == Endpoint::Access::Anyone, Code::SignedOut, kSignedOut);
    if (inTurn) answer = endpoint.answer(call);
  });
  // The lock is free by now: this endpoint runs beside other requests, with only `call.me` settled
  // in the turn.
  if (!inTurn) return endpoint.answer(call);
  if (!call.outside) return answer;

  // This runs without the lock and may take long. If it or the second turn fails, the changes of
  // the first turn have already been kept.
  const auto finish = call.outside();
  inATurn([&] {
    // The user may have signed out, or left, meanwhile.
    require(sessionUser(db_, request.authorization) == call.me, Code::SignedOut, kSignedOut);
    answer = finish(call);
  });
  return answer;
}

// Takes a turn of its own, because server threads may be using the database at the same time.
std::string Api::signIn(const std::string& userId) {
  const std::lock_guard lock(turn_);
  const auto user = db_.number("SELECT id FROM users WHERE id = ?", {userId});
  if (!user) throw std::invalid_argument("the local API has no user " + userId);
  return openSession(db_, user);
}

}  // namespace vexa::localapi
