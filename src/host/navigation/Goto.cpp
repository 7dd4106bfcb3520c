/*
 * Reads goto strings into an action with parameters, writes them back in the "goto" form, and
 * picks package and file out of page addresses.
 */
#include "host/navigation/Goto.h"

#include "host/services/Url.h"
#include "host/value/Json.h"

namespace vexa {
namespace {

Map parametersOf(const Value& given) {
  if (!given.isText()) return given.map();
  const auto parsed = parseJson(given.text());
  if (parsed && parsed->isMap()) return parsed->map();
  // JSON that is no object also ends up here: "12" gives {"url": "12"}.
  return given.text().empty() ? Map() : Map{{"url", given}};
}

std::optional<Goto> make(const Value& action, const Value& parameters) {
  if (action.text().empty()) return std::nullopt;
  return Goto{action.text(), parametersOf(parameters)};
}

// Only the first two bars separate, so "Title|act|a|b" gives the action "act" and the parameter
// "a|b".
std::optional<Goto> parseBracketForm(std::string_view inside) {
  const size_t first = inside.find('|');
  const size_t second = first == inside.npos ? first : inside.find('|', first + 1);
  if (second == inside.npos) return std::nullopt;
  return make(inside.substr(first + 1, second - first - 1), inside.substr(second + 1));
}

// Takes the last segment off a path.
std::string_view popSegment(std::string_view& path) {
  // Without a slash, npos + 1 wraps to 0: the whole rest is the segment, and the path becomes
  // empty.
  const size_t slash = path.rfind('/');
  const auto segment = path.substr(slash + 1);
  path = path.substr(0, slash == path.npos ? 0 : slash);
  return segment;
}

}  // namespace

std::optional<Goto> Goto::parse(std::string_view gotoString) {
  if (gotoString.starts_with('[') && gotoString.ends_with(']')) {
    return parseBracketForm(gotoString.substr(1, gotoString.size() - 2));
  }
  const Value json = parseJson(gotoString).value_or(Value());
  // A "goto" object wins over "m" if both are there.
  if (json["goto"].isMap()) return make(json["goto"]["pageName"], json["goto"]["param"]);
  return make(json["m"]["a"], json["m"]["prm"]);
}

std::string Goto::toString() const {
  return toJson(Map{{"goto", Map{{"pageName", action}, {"param", parameters}}}});
}

std::optional<PageName> PageName::of(std::string_view address) {
  auto path = withoutQuery(address);
  const auto file = popSegment(path);
  // Segments come off from the right, so the order of these calls matters. A file in a subfolder
  // of "sources" is refused.
  if (file.empty() || popSegment(path) != "sources" || popSegment(path) != "1.x") return std::nullopt;
  popSegment(path);  // The channel.
  const auto package = popSegment(path);
  if (package.empty()) return std::nullopt;
  return PageName{std::string(package), std::string(file)};
}

}  // namespace vexa
