/*
 * Expands a short page name into its full address, using the registered package's channel and bid.
 */
#include "host/navigation/Registry.h"

#include <fmt/format.h>

#include "host/services/Url.h"

namespace vexa {

std::string Registry::addressOf(std::string_view pageHost, std::string_view page) const {
  const auto path = withoutQuery(page);
  const size_t slash = path.find('/');
  const auto found = packages.find(path.substr(0, slash));
  if (slash == path.npos || found == packages.end()) return std::string(page);

  const auto& [name, package] = *found;
  std::string query(page.substr(std::min(path.size() + 1, page.size())));
  // For "shop/main.lua?x=1" and a package bid of "7", the query becomes "bid=7&x=1"; a bid already
  // given stays as it is.
  if (!queryOf(page).contains("bid")) query = "bid=" + package.bid + (query.empty() ? "" : "&") + query;
  return fmt::format("{}/fep/quarn/vexa_app/lua/{}/{}/1.x/sources/{}?{}", pageHost, name, package.channel,
                     path.substr(slash + 1), query);
}

}  // namespace vexa
