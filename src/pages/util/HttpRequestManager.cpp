#include "pages/util/HttpRequestManager.h"

#include <fmt/format.h>

#include "pages/util/Assertion.h"
#include "pages/util/PageContext.h"
#include "pages/util/TableUtils.h"

namespace vexa {
namespace {

constexpr double kErrorToastSeconds = 2;
constexpr int kErrorToastStyle = 1;

std::string scriptVersionOf(const PageContext& context) {
  if (!context.window.packageVersion().empty()) return context.window.packageVersion();
  if (!context.package.requests.readsOfflineVersion) return "bundle";
  return context.window.extras()["offlineVersionName"].toText("bundle");
}

void put(const Value& param, std::string_view key, const Value& value) {
  if (param.isMap()) param.map().put(key, value);
  if (param.isTable()) param.table().set(key, value);
}

[[noreturn]] void refuse(const PageContext& context, const std::string& message) {
  context.print("stack traceback: HttpRequestManager::post, called by " + context.window.name());
  throw AssertionError(message);
}

}  // namespace

HttpRequestManager::HttpRequestManager(PageContext& context)
    : context_(context), scriptVersion_(scriptVersionOf(context)) {}

void HttpRequestManager::post(std::string_view url, const Map& param, Completion complete, Alerts alerts) {
  send(url, param, std::move(complete), alerts);
}

void HttpRequestManager::send(std::string_view url, const Value& param, Completion complete, Alerts alerts) {
  check(url, param);
  put(param, "is_lua", 1);
  put(param, "lua_version", scriptVersion_);

  // The client drops what completes after the page, and so after this object.
  initHttp().post(url, param,
                  [this, param, complete = std::move(complete), alerts](const HttpOutcome& outcome) {
                    const Answer answer{outcome.success, tables::maToTable(outcome.answer, context_.console),
                                        tables::maToTable(outcome.error, context_.console)};
                    if (complete) complete(answer);
                    if (alerts == Alerts::On && showsToast(answer, param)) {
                      context_.Toast(answer.error["errmsg"].toText(), kErrorToastSeconds, kErrorToastStyle);
                    }
                  });
}

void HttpRequestManager::check(std::string_view url, const Value& param) const {
  if (url.empty()) refuse(context_, "url不能为nil");
  if (!context_.package.requests.checksParameters) return;
  if (param.isAbsent() || param.isMap() || param.isTable()) return;
  context_.Toast("param should be a table or map", 1);
  refuse(context_, fmt::format("请求参数不合法，请检查 ! url: {}", url));
}

bool HttpRequestManager::showsToast(const Answer& answer, const Value& param) const {
  const Package::Requests& row = context_.package.requests;
  const Value& message = answer.error["errmsg"];
  if (answer.success || message.isAbsent()) return false;
  if (row.checksParameters && (param.isAbsent() || param["cachePolicy"] == kCacheOnly)) return false;
  if (message.toText().empty() && !row.showsEmptyMessage) return false;
  return errorCodeToastBlackList(answer.error["errcode"]);
}

bool HttpRequestManager::errorCodeToastBlackList(const Value& errcode) const {
  const int silent = context_.package.requests.silentErrorCode;
  return silent == 0 || errcode != silent;
}

HttpClient& HttpRequestManager::initHttp() {
  if (client_) return *client_;
  const Settings& settings = context_.settings;
  client_.emplace(context_.window.httpClient(
      context_.package.requests.onExtensionHost ? settings.extensionHost : settings.apiBaseUrl));
  for (const char* key : {"lat", "lng", "net"}) client_->addCachePolicyFilterKey(key);
  return *client_;
}

void HttpRequestManager::addCacheFilter(const Table& param) {
  HttpClient& client = initHttp();
  for (const auto& [key, value] : tables::entriesOf(param)) client.addCachePolicyFilterKey(key.toText());
}

}  // namespace vexa
