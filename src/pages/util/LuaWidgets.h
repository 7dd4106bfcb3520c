#pragma once

#include <functional>

#include "host/runtime/Bound.h"
#include "host/value/Value.h"

namespace vexa {

class Label;
class PageContext;

// When an opener turns to the test page host.
enum class TestHost { InTest, InTestOrHotReload };

// The page toolkit: opening parameters, page addresses and goto strings, and small services. An operation
// that lacks its key, address or file name gives the empty text, which opens nothing.
class LuaWidgets {
 public:
  explicit LuaWidgets(PageContext& context);

  // The opener's parameter, else the key of the address's query; Profile and avatar then try the extras.
  Value vexaParamWithKey(std::string_view key) const;
  // The window's extra, else the key of the address's query.
  Value gotoParamWithKey(std::string_view key) const;

  // The goto string of a page: a file of this package, with its query, or a full address. "url" is added to
  // `param` itself. `half` asks for the host's half sheet.
  std::string gotoLuaString(std::string_view targetUrl, const Map& param = {}, int anim = 0,
                            bool half = false) const;
  std::string completeLuaRouter(std::string_view targetUrl) const;
  static std::string gotoLuaStringWithUrl(std::string_view url, const Map& paramMap = {}, bool half = false);

  // The goto string of a host screen, with the parameters as JSON text, or as they are.
  static std::string gotoNativeString(std::string_view key, const Map& param = {});
  static std::string gotoNativeStringPrm(std::string_view key, const Value& prm);
  // The same for a host action with a callback path.
  static std::string gotoNativeStringCbPath(std::string_view key, const Map& param, const Value& cbPath,
                                            const Map& cbPrm = {});
  static std::string gotoNativeStringPrmCbPath(std::string_view key, const Value& prm, const Value& cbPath,
                                               const Value& cbPrm);
  void startPassportWeb(std::string_view url) const;

  // The address of a sibling page file. Values are not encoded.
  std::string urlWithName(std::string_view targetFileName, const Table& urlParam = {}) const;
  // The address of another package's page file, ending in its "?bid=".
  std::string pageAddress(std::string_view package, std::string_view file, TestHost when) const;
  const std::string& pageHost(TestHost when) const;
  bool isTestEnvironment() const;
  bool isHotReload() const;

  // At least 1, or true; nothing for what is neither a number nor a flag.
  static std::optional<bool> numberTransferToBool(const Value& number);
  static int boolTransferToNumber(const Value& flag);
  // An empty key is the platform's own.
  void kibanaRecord(std::string_view key, std::string_view content) const;
  // The window takes no touches for that long.
  void safeClick(double seconds = 0.1) const;
  void sendGift(std::string_view quarnid = {}, std::string_view name = {},
                std::string_view avatar = {}) const;
  // Stores the cached position in `lat` and `lng`.
  void getLocation(std::function<void(const Value& lat, const Value& lng)> block = {});
  void doShake(int level = 0) const;

  static std::string trim(std::string_view text);
  Value decryptAvatarUrl(const Value& id, bool isBigPhoto = false) const;
  void applyFont(const Ref<Label>& textView, double fontSize, std::string_view fontName = {}) const;
  // `fallback` stands in where `f` gives nothing.
  using Mapper = std::function<Value(const Value&)>;
  static Table tableArrayMap(const Table& list, const Value& fallback, const Mapper& f);
  static Table tableDictionaryMap(const Table& table, const Value& fallback, const Mapper& f);
  // The address of an emoticon, from {"emotionName", "emotionLibrary"} or from "...l=ID|n=NAME|s...".
  std::optional<std::string> getGifUrl(const Value& data, bool isPreviewUrl = false) const;
  static std::string formatDistance(double metres);
  // How long ago a moment in epoch seconds was.
  std::string formatTime(double moment) const;

  Value lat = "0.0";
  Value lng = "0.0";
  const std::string currentPage = "default";
  // When the page started, in whole epoch seconds.
  const int64_t time;
  // What `urlWithName` falls back to; "%s" stands for the file.
  const std::string defaultUrl;

 private:
  std::string source() const;
  std::string hotReloadPath() const;
  std::string fallbackAddress(std::string_view file) const;

  PageContext& context_;
  Map vexaParams_;
};

}  // namespace vexa
