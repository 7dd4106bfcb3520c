/*
 * Builds the addresses of media files and the JSON "goto" strings that name a page to open. Media
 * addresses start with `contentHost`, page addresses with `pageHost`; the goto methods pass
 * through `gotoString`, those with a page address by way of `gotoPage`.
 */
#include "localapi/api/Links.h"

#include <fmt/format.h>

#include "host/value/Json.h"

namespace vexa::localapi {
namespace {

std::string gotoString(std::string_view action, const Map& parameters) {
  return toJson(Map{{"goto", Map{{"pageName", action}, {"param", parameters}}}});
}

std::string gotoPage(std::string_view host, std::string_view package, std::string_view fileAndQuery,
                     const Map& parameters = {}) {
  const auto url = fmt::format("{}/fep/quarn/vexa_app/lua/{}/v-/1.x/sources/{}", host, package, fileAndQuery);
  // `put` changes the caller's map, as a const handle still reaches the shared content. Callers
  // therefore pass a map made for this call, and the default argument makes a new one each time.
  return gotoString("goto_lua_page", parameters.put("url", url));
}

}  // namespace

// The id must be a text: `text()` gives "" for a number, where the goto methods use `toText()` and
// take both.
std::string Links::smallPicture(const Value& id) const {
  return fmt::format("{}/pictures/{}_S.jpg", contentHost, id.text());
}

std::string Links::largePicture(const Value& id) const {
  return fmt::format("{}/pictures/{}_L.jpg", contentHost, id.text());
}

std::string Links::clip(const Value& id) const {
  return fmt::format("{}/clips/{}.mp4", contentHost, id.text());
}

std::string Links::icon(std::string_view name) const {
  return fmt::format("{}/icons/{}.png", contentHost, name);
}

std::string Links::gotoProfile(const Value& user) const {
  return gotoPage(pageHost, "Profile", "index.lua?bid=1003700", {{"remoteId", user.toText()}});
}

// `source` goes into the query as it is, so it must not contain characters like "&" or "#".
std::string Links::gotoPost(const Value& post, std::string_view source) const {
  return gotoPage(pageHost, "feeddetail",
                  fmt::format("FeedDetailPage.lua?bid=1003704&postId={}&source={}", post.toText(), source));
}

std::string Links::gotoChat(const Value& user) const {
  return gotoString("goto_single_chat", {{"targetID", user.toText()}});
}

std::string Links::gotoPublish() const {
  return gotoPage(pageHost, "publish", "PublishTabPage.lua?bid=1003679&gotoType=1");
}

}  // namespace vexa::localapi
