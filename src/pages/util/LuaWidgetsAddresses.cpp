#include <fmt/format.h>

#include "host/value/Json.h"
#include "pages/util/PageContext.h"
#include "pages/util/TableUtils.h"

namespace vexa {
namespace {

constexpr std::string_view kBusinessKeys[] = {"_bid", "_ibid", "_abid", "_iproj", "_aproj", "_iver", "_aver"};
constexpr std::string_view kProfileBusinessKeys[] = {"bid"};
constexpr size_t kShortestUsableUrl = 24;

bool contains(std::string_view text, std::string_view part) {
  return !part.empty() && text.find(part) != std::string_view::npos;
}

bool isRelative(std::string_view target) {
  return !target.starts_with("http") && !target.starts_with("asset");
}

// Up to and including the last "/" of the path, and what follows it. A query may hold slashes of its own.
std::string folderOf(std::string_view address) {
  return std::string(address.substr(0, address.rfind('/', address.find('?')) + 1));
}

std::string lastSegmentOf(std::string_view address) {
  return std::string(address.substr(folderOf(address).size()));
}

std::string replaced(std::string text, std::string_view part, std::string_view with) {
  if (part.empty()) return text;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + with.size())) {
    text.replace(at, part.size(), with);
  }
  return text;
}

void appendQuery(std::string& address, std::string_view key, const Value& value) {
  if (value.isPresent())
    address += fmt::format("{}{}={}", contains(address, "?") ? '&' : '?', key, value.toText());
}

std::string defaultUrlOf(const PageContext& context) {
  const bool profileForm = context.package.toolkit.profileForm;
  if (const auto source = context.window.extras()["LuaSource"].text(); !source.empty()) {
    return folderOf(source) + (profileForm ? "%s?reload=hotReload" : "%s");
  }
  return context.settings.pageHost + (profileForm
                                          ? "/fep/quarn/vexa_app/lua/Profile/v-/1.x/sources/%s?bid=1003700"
                                          : "/fep/quarn/LuaProject/wendle/v-/1.x/sources/%s?_bid=1002613");
}

}  // namespace

LuaWidgets::LuaWidgets(PageContext& context)
    : time(context.now()),
      defaultUrl(defaultUrlOf(context)),
      context_(context),
      vexaParams_(context.window.extras()["vexa_lua_params"].map()) {}

Value LuaWidgets::vexaParamWithKey(std::string_view key) const {
  if (key.empty()) return {};
  if (vexaParams_.contains(key)) return vexaParams_[key];
  const Map& extras = context_.window.extras();
  const Value& fromQuery = extras["urlParams"][key];
  return fromQuery.isAbsent() && context_.package.toolkit.profileForm ? extras[key] : fromQuery;
}

Value LuaWidgets::gotoParamWithKey(std::string_view key) const {
  if (key.empty()) return {};
  const Map& extras = context_.window.extras();
  return extras.contains(key) ? extras[key] : extras["urlParams"][key];
}

std::string LuaWidgets::source() const {
  return context_.window.extras()["LuaSource"].text();
}

std::string LuaWidgets::hotReloadPath() const {
  return context_.window.extras()["LuaHotReloadPath"].text(contains(source(), "LuaHotReload") ? source()
                                                                                              : "");
}

std::string LuaWidgets::gotoLuaString(std::string_view targetUrl, const Map& param, int, bool half) const {
  if (targetUrl.empty()) return {};
  if (context_.package.toolkit.logsGotos) {
    context_.print("LuaSource: " + source());
    context_.print(fmt::format("half: {}", half));
  }
  const auto reloaded = hotReloadPath();
  const bool isReloaded = !reloaded.empty() && isRelative(targetUrl);
  const auto address =
      isReloaded ? folderOf(reloaded) + lastSegmentOf(targetUrl) : completeLuaRouter(targetUrl);
  return gotoLuaStringWithUrl(address, param, half);
}

std::string LuaWidgets::completeLuaRouter(std::string_view targetUrl) const {
  std::string address(targetUrl);
  if (isRelative(targetUrl)) address.insert(0, contains(source(), ".lua") ? folderOf(source()) : source());
  if (!contains(address, "bid")) appendQuery(address, "bid", gotoParamWithKey("bid"));
  return address;
}

std::string LuaWidgets::gotoLuaStringWithUrl(std::string_view url, const Map& paramMap, bool half) {
  if (url.empty()) return {};
  return gotoNativeStringPrm(half ? kGotoHalfSheet : kGotoPage, paramMap.put("url", url));
}

std::string LuaWidgets::gotoNativeString(std::string_view key, const Map& param) {
  return gotoNativeStringPrm(key, toJson(param));
}

std::string LuaWidgets::gotoNativeStringPrm(std::string_view key, const Value& prm) {
  if (key.empty()) return {};
  return toJson(Map{{"goto", Map{{"pageName", key}, {"param", prm}}}});
}

std::string LuaWidgets::gotoNativeStringCbPath(std::string_view key, const Map& param, const Value& cbPath,
                                               const Map& cbPrm) {
  return gotoNativeStringPrmCbPath(key, toJson(param), cbPath, toJson(cbPrm));
}

std::string LuaWidgets::gotoNativeStringPrmCbPath(std::string_view key, const Value& prm, const Value& cbPath,
                                                  const Value& cbPrm) {
  if (key.empty()) return {};
  return toJson(Map{{"m", Map{{"a", key}, {"prm", prm}}}, {"cb_prm", cbPrm}, {"cb_path", cbPath}});
}

void LuaWidgets::startPassportWeb(std::string_view url) const {
  context_.window.open(
      fmt::format("[|url|{}/authorize?redirect_uri={}]", context_.settings.passportHost, url));
}

std::string LuaWidgets::urlWithName(std::string_view targetFileName, const Table& urlParam) const {
  if (targetFileName.empty()) return {};
  const bool profileForm = context_.package.toolkit.profileForm;

  auto address = gotoParamWithKey("url").text();
  if (address.size() < kShortestUsableUrl && !isTestEnvironment()) {
    address = fallbackAddress(targetFileName);
    if (!profileForm) return address;
  }
  address = address.substr(0, address.find('&'));
  const auto segment = lastSegmentOf(address);
  address = replaced(address, segment.substr(0, segment.find('?')), targetFileName);

  using Keys = std::span<const std::string_view>;
  for (const auto key : profileForm ? Keys(kProfileBusinessKeys) : Keys(kBusinessKeys)) {
    appendQuery(address, key, gotoParamWithKey(key));
  }
  for (const auto& [key, value] : tables::entriesOf(urlParam)) {
    // A converted table's source stays in the app.
    if (!isTableSourceKey(key)) appendQuery(address, key.toText(), value);
  }
  return address;
}

std::string LuaWidgets::fallbackAddress(std::string_view file) const {
  kibanaRecord({}, toJson(Map{{"url", gotoParamWithKey("url").text()},
                              {"target_file", file},
                              {"page", currentPage},
                              {"time_space", std::to_string(context_.now() - time)}}));
  return replaced(defaultUrl, "%s", file);
}

std::string LuaWidgets::pageAddress(std::string_view package, std::string_view file, TestHost when) const {
  const Package& target = Package::named(package);
  return fmt::format("{}/fep/quarn/vexa_app/lua/{}/{}/1.x/sources/{}?bid={}", pageHost(when), target.name,
                     target.channel, file, target.bid);
}

const std::string& LuaWidgets::pageHost(TestHost when) const {
  const bool test = isTestEnvironment() || (when == TestHost::InTestOrHotReload && isHotReload());
  return test ? context_.settings.testPageHost : context_.settings.pageHost;
}

bool LuaWidgets::isTestEnvironment() const {
  const Value url = context_.package.toolkit.profileForm ? vexaParamWithKey("url") : gotoParamWithKey("url");
  return contains(url.text(), context_.settings.testMarker);
}

bool LuaWidgets::isHotReload() const {
  const Settings& settings = context_.settings;
  return contains(source(), context_.IS_IOS ? settings.iosHotReloadMarker : settings.androidHotReloadMarker);
}

}  // namespace vexa
