#include "localapi/http/Form.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace vexa::localapi {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
// The longest boundary that a form may have.
constexpr size_t kLongestBoundary = 70;

// Whether two names are the same, whatever their case.
bool same(std::string_view one, std::string_view other) {
  return std::ranges::equal(
      one, other, [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A header's value as "type; name=value; name=\"quoted value\"": its type and its parameters, as they lie in
// the text, with nothing made for them, since a form may have very many parts. Nothing when it is not so, or
// names a parameter twice.
struct Parameters {
  static constexpr size_t kMost = 16;
  std::string_view type;
  std::array<std::pair<std::string_view, std::string_view>, kMost> named{};
  size_t count = 0;

  std::optional<std::string_view> operator[](std::string_view name) const {
    for (size_t i = 0; i < count; ++i) {
      if (same(named[i].first, name)) return named[i].second;
    }
    return std::nullopt;
  }
};

std::optional<Parameters> parameters(std::string_view text) {
  const auto semicolon = text.find(';');
  Parameters parsed{trimmed(text.substr(0, semicolon))};
  text.remove_prefix(std::min(semicolon, text.size()));
  while (!text.empty()) {
    text.remove_prefix(1);
    const auto equals = text.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const auto name = trimmed(text.substr(0, equals));
    text = trimmed(text.substr(equals + 1));
    std::string_view value;
    if (text.starts_with('"')) {
      const auto close = text.find('"', 1);
      if (close == std::string_view::npos) return std::nullopt;
      value = text.substr(1, close - 1);
      text = trimmed(text.substr(close + 1));
      if (!text.empty() && text.front() != ';') return std::nullopt;
    } else {
      value = trimmed(text.substr(0, text.find(';')));
      text.remove_prefix(std::min(text.find(';'), text.size()));
    }
    if (name.empty() || parsed[name] || parsed.count == Parameters::kMost) return std::nullopt;
    parsed.named[parsed.count++] = {name, value};
  }
  return parsed;
}

std::string_view boundaryOf(std::string_view contentType) {
  const auto type = parameters(contentType);
  if (!type || !same(type->type, "multipart/form-data")) return {};
  const auto boundary = (*type)["boundary"];
  if (!boundary || boundary->size() > kLongestBoundary) return {};
  return *boundary;
}

// A part's head, up to and without its blank line: the part, without its content, or nothing.
std::optional<HttpRequest::FormPart> partOf(std::string_view head) {
  std::optional<HttpRequest::FormPart> part;
  while (!head.empty()) {
    const auto end = head.find(kLineEnd);
    const auto line = head.substr(0, end);
    head.remove_prefix(end == std::string_view::npos ? head.size() : end + kLineEnd.size());
    const auto colon = line.find(':');
    if (colon == 0 || colon == std::string_view::npos ||
        std::ranges::any_of(line, [](unsigned char c) { return c < 0x20 && c != '\t'; }))
      return std::nullopt;
    if (!same(line.substr(0, colon), "content-disposition")) continue;
    const auto disposition = parameters(line.substr(colon + 1));
    if (part || !disposition || !same(disposition->type, "form-data")) return std::nullopt;
    const auto name = (*disposition)["name"];
    if (!name) return std::nullopt;
    part = HttpRequest::FormPart{std::string(*name), {}, (*disposition)["filename"].has_value()};
  }
  return part;
}

}  // namespace

bool isForm(std::string_view contentType) {
  return same(trimmed(contentType.substr(0, contentType.find(';'))), "multipart/form-data");
}

std::optional<std::vector<HttpRequest::FormPart>> readForm(std::string_view contentType,
                                                           std::string_view body) {
  const auto boundary = boundaryOf(contentType);
  if (boundary.empty()) return std::nullopt;
  const auto first = "--" + std::string(boundary);
  const auto between = "\r\n--" + std::string(boundary);
  if (!body.starts_with(first)) return std::nullopt;
  body.remove_prefix(first.size());

  std::vector<HttpRequest::FormPart> parts;
  while (true) {
    // After a boundary line: the closing one, or the line's end and a part.
    if (body.starts_with("--")) return parts;
    if (!body.starts_with(kLineEnd)) return std::nullopt;
    body.remove_prefix(kLineEnd.size());
    // A part with no header lines has its blank line at once.
    const auto headEnd = body.starts_with(kLineEnd) ? 0 : body.find("\r\n\r\n");
    if (headEnd == std::string_view::npos) return std::nullopt;
    auto part = partOf(body.substr(0, headEnd));
    if (!part) return std::nullopt;
    body.remove_prefix(headEnd + (headEnd == 0 ? kLineEnd.size() : 2 * kLineEnd.size()));
    const auto end = body.find(between);
    if (end == std::string_view::npos) return std::nullopt;
    part->content = body.substr(0, end);
    parts.push_back(std::move(*part));
    body.remove_prefix(end + between.size());
  }
}

}  // namespace vexa::localapi
