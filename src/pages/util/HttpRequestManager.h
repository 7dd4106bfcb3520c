#pragma once

#include "host/services/Http.h"

namespace vexa {

class PageContext;

// How a request ended. A failure that the server reports still has a `body`.
struct Answer {
  bool success = false;
  // The server's object and the client's error, as converted tables; absent where there is none.
  Value body;
  Value error;

  const Value& data() const { return body["data"]; }
  // Whether the request succeeded and brought "data".
  bool hasData() const { return success && data().isPresent(); }
  // The body's own code and message: -1 and "" without them.
  int64_t ec() const { return body["ec"].whole(-1); }
  std::string errmsg() const { return body["errmsg"].text(); }
};

enum class Alerts { On, Off };

// The one road from a page to the app's API. Nothing is called back after the page has ended.
class HttpRequestManager {
 public:
  using Completion = std::function<void(const Answer&)>;

  // The "cachePolicy" of a request that never goes to the network.
  static constexpr int kCacheOnly = 3;

  explicit HttpRequestManager(PageContext& context);

  // `url` is a path under the package's base address, or a full one. "is_lua" and "lua_version" are added to
  // `param` itself. `complete` runs first; then, with alerts on, a failure shows its message as a toast.
  void post(std::string_view url, const Map& param, Completion complete = {}, Alerts alerts = Alerts::On);
  // With a plain table, or with an absent value for a request without any parameters.
  template <std::convertible_to<Value> Param>
  void post(std::string_view url, const Param& param, Completion complete = {}, Alerts alerts = Alerts::On) {
    send(url, param, std::move(complete), alerts);
  }

  // The page's client, made at its first use.
  HttpClient& initHttp();
  void addCacheFilter(const Table& param);
  // Whether a failure with this code may show a toast.
  bool errorCodeToastBlackList(const Value& errcode) const;

 private:
  void send(std::string_view url, const Value& param, Completion complete, Alerts alerts);
  void check(std::string_view url, const Value& param) const;
  bool showsToast(const Answer& answer, const Value& param) const;

  PageContext& context_;
  std::string scriptVersion_;
  std::optional<HttpClient> client_;
};

}  // namespace vexa
