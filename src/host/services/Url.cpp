/*
 * Takes addresses apart as plain text, without checking that they are well formed.
 */
#include "host/services/Url.h"

#include <fmt/format.h>

namespace vexa {

// "p?x=1&y&=2#z" gives "x" as "1" and "y" as "": the fragment goes first, and a pair without a key
// is skipped.
Map queryOf(std::string_view url) {
  Map query;
  url = url.substr(0, url.find('#'));
  for (size_t mark = url.find('?'); mark != url.npos;) {
    const size_t next = url.find('&', mark + 1);
    const auto pair = url.substr(mark + 1, next == url.npos ? next : next - mark - 1);
    const size_t equals = pair.find('=');
    if (const auto key = pair.substr(0, equals); !key.empty()) {
      query.put(percentDecode(key), equals == pair.npos ? "" : percentDecode(pair.substr(equals + 1)));
    }
    mark = next;
  }
  return query;
}

std::string_view withoutQuery(std::string_view url) {
  return url.substr(0, url.find_first_of("?#"));
}

bool isWebUrl(std::string_view url) {
  return url.starts_with("http://") || url.starts_with("https://");
}

}  // namespace vexa
