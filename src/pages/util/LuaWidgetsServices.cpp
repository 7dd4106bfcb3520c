#include <fmt/format.h>

#include "host/services/MinorFacilities.h"
#include "pages/util/FirstPresent.h"
#include "pages/util/LocationUtils.h"
#include "pages/util/PageContext.h"
#include "pages/util/Pattern.h"
#include "pages/util/StringUtils.h"
#include "pages/util/TableUtils.h"

namespace vexa {
namespace {

constexpr double kNarrowScreen = 320;

constexpr double kMinute = 60;
constexpr double kHour = 60 * kMinute;
constexpr double kDay = 24 * kHour;
constexpr double kOnlineFor = 10 * kMinute;
constexpr double kMostDays = 30;

std::string captured(std::string_view text, std::string_view pattern) {
  const auto match = Pattern(pattern).find(text);
  return match ? std::string(match->captures.front()) : "";
}

}  // namespace

std::optional<bool> LuaWidgets::numberTransferToBool(const Value& number) {
  if (number.isNumber()) return number.number() >= 1;
  if (number.isFlag()) return number.flag();
  return std::nullopt;
}

int LuaWidgets::boolTransferToNumber(const Value& flag) {
  return flag.flag() ? 1 : 0;
}

void LuaWidgets::kibanaRecord(std::string_view key, std::string_view content) const {
  if (context_.package.toolkit.profileForm || content.empty()) return;
  if (key.empty()) key = context_.IS_IOS ? "tolk_lua_kibana_ios" : "tolk_lua_kibana_android";
  context_.analytics.remoteLog(key, content);
}

void LuaWidgets::safeClick(double seconds) const {
  View& root = *context_.window.view();
  root.enabled(false);
  root.scope().delay(seconds, root.bound([&root] { root.enabled(true); }));
}

void LuaWidgets::sendGift(std::string_view quarnid, std::string_view name, std::string_view avatar) const {
  context_.GlobalEvent.postTo(Locales::NATIVE, "TOLK_SEND_GIFT",
                              {{"quarnid", quarnid}, {"name", name}, {"avatar", avatar}});
}

void LuaWidgets::getLocation(std::function<void(const Value&, const Value&)> block) {
  auto keep = [this, block = std::move(block)](const Map& result) {
    lat = result["lat"];
    lng = result["lng"];
    if (block) block(lat, lng);
  };
  context_.phone.services.location.cached(kCachedPositionType,
                                          context_.window.scope().guard(std::move(keep)));
}

void LuaWidgets::doShake(int level) const {
  if (const auto haptics = context_.phone.facilities.find<Haptics>()) haptics->shake(level);
}

std::string LuaWidgets::trim(std::string_view text) {
  return strings::trim(text);
}

Value LuaWidgets::decryptAvatarUrl(const Value& id, bool isBigPhoto) const {
  return id.isText() ? Value(imageAddress(context_.settings.imageHost + "/album", id.text(), isBigPhoto))
                     : id;
}

void LuaWidgets::applyFont(const Ref<Label>& textView, double fontSize, std::string_view fontName) const {
  if (!textView || fontSize <= 0) return;
  if (context_.IS_IOS && !fontName.empty() && context_.kScreenWidth > kNarrowScreen) {
    textView->font(fontName, fontSize);
  } else {
    textView->fontSize(fontSize);
  }
}

Table LuaWidgets::tableArrayMap(const Table& list, const Value& fallback, const Mapper& f) {
  return tableDictionaryMap(Table::listOf(list.list()), fallback, f);
}

Table LuaWidgets::tableDictionaryMap(const Table& table, const Value& fallback, const Mapper& f) {
  Table result;
  for (const auto& [key, value] : tables::entriesOf(table))
    result.set(key, firstPresent({f(value), fallback}));
  return result;
}

std::optional<std::string> LuaWidgets::getGifUrl(const Value& data, bool isPreviewUrl) const {
  if (data.isTable() && data["emotionName"].isAbsent()) return std::nullopt;
  const auto library = data.isTable() ? data["emotionLibrary"].toText() : captured(data.text(), "l=(%d+)|");
  if (library.empty()) return "";

  const auto name = data.isTable() ? data["emotionName"].toText() : captured(data.text(), "n=(.*)|s");
  const auto file = isPreviewUrl ? "middle/" + captured(name, "(.*%p)") + "png" : name;
  return fmt::format("{}/et/{}/{}", context_.settings.emoticonHost, library, file);
}

std::string LuaWidgets::formatDistance(double metres) {
  if (metres == -1) return "未知";
  if (metres == -2) return "隐身";
  if (metres == -3) return "";
  if (metres >= 0 && metres < 5) return "0.00km";
  if (metres < 10) return "0.01km";
  if (metres < 100000) return fmt::format("{:.2f}km", metres / 1000);
  return numberText(std::floor(metres / 1000)) + "km";
}

std::string LuaWidgets::formatTime(double moment) const {
  const double age = context_.now() - moment;
  if (age < 0) return "";
  if (age < kOnlineFor) return "在线";
  if (age < kHour) return numberText(std::ceil(age / kMinute)) + "分钟前";
  if (age < kDay) return numberText(std::ceil(age / kHour)) + "小时前";
  return numberText(std::min(std::ceil(age / kDay), kMostDays)) + "天前";
}

}  // namespace vexa
