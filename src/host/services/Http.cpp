/*
 * Sorts raw responses into success and failure, and gives a page a client whose completions pass
 * through its scope's guard, so that they no longer run once the scope has ended. Paths become
 * whole addresses before they reach the network.
 */
#include "host/services/Http.h"

#include "host/services/Url.h"
#include "host/value/Json.h"

namespace vexa {

HttpOutcome HttpOutcome::of(int status, std::string_view body) {
  const Value answer = parseJson(body).value_or(Value());
  // A body that is not a JSON object counts as no connection whatever the status, so a 502 with an
  // HTML page gives errcode -1.
  if (!answer.isMap()) return noConnection();
  if (status / 100 == 2 && answer["ec"] == 0) return {true, answer};

  // Callers can rely on "errcode" alone: a 200 with "ec" 5 and no "errcode" fails with errcode 5.
  const Value& code = answer["errcode"].isPresent() ? answer["errcode"] : answer["ec"];
  return {false, answer, Map{{"errcode", code}, {"ec", answer["ec"]}, {"errmsg", answer["errmsg"]}}};
}

HttpOutcome HttpOutcome::noConnection() {
  return {.error = Map{{"errcode", -1}, {"errmsg", "网络连接失败"}}};
}

HttpClient::HttpClient(Http& http, Ref<Scope> scope, std::string baseUrl)
    : http_(http), scope_(std::move(scope)), baseUrl_(std::move(baseUrl)) {}

void HttpClient::post(std::string_view url, const Value& parameters, HttpCompletion done) const {
  http_.post(resolve(url), parameters, scope_->guard([done](const HttpOutcome& outcome) {
    if (done) done(outcome);
  }));
}

void HttpClient::upload(std::string_view url, const Map& fields, const std::vector<UploadFile>& files,
                        HttpCompletion done) const {
  http_.upload(resolve(url), fields, files, scope_->guard(std::move(done)));
}

void HttpClient::download(std::string_view url, const std::string& path,
                          std::function<void(bool)> done) const {
  http_.download(resolve(url), path, scope_->guard(std::move(done)));
}

// Joins with a single slash: "base/" and "/feed" give "base/feed". A whole web address ignores the
// base.
std::string HttpClient::resolve(std::string_view url) const {
  if (isWebUrl(url)) return std::string(url);
  std::string_view base = baseUrl_;
  if (base.ends_with('/')) base.remove_suffix(1);
  if (url.starts_with('/')) url.remove_prefix(1);
  return std::string(base).append("/").append(url);
}

}  // namespace vexa
