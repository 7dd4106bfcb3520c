/*
 * Answers lookups of areas, schools and places. The area list is handed out as a versioned file
 * address, while schools and places are searched here by a plain substring test. The place search
 * is paged and the school search returns its hits in one list.
 */
#include <fmt/format.h>

#include "localapi/endpoints/Endpoints.h"
#include "localapi/world/Directory.h"

namespace vexa::localapi {
namespace {

constexpr int kMetresBetweenPlaces = 85;

bool mentions(std::string_view text, std::string_view keyword) {
  // An empty keyword is found in any text, so nearbyPlaces() then lists everything, while
  // searchSchools() rules it out.
  return text.find(keyword) != text.npos;
}

Answer areaFileVersion(Call& call) {
  return Map{{"version", kAreaVersion},
             {"url", fmt::format("{}/areas/{}AppArea.txt", call.links.contentHost, kAreaVersion)}};
}

Answer searchSchools(Call& call) {
  const auto keyword = call.text("keyword");
  Array found;
  for (const auto& [id, name] : schools()) {
    if (!keyword.empty() && mentions(name, keyword))
      found.add(Map{{"id", std::to_string(id)}, {"name", name}});
  }
  return Map{{"list", found}};
}

// The same places lie around every position.
Answer nearbyPlaces(Call& call) {
  const auto keyword = call.text("keyword");
  const auto page = call.page("index");
  std::vector<Map> found;
  int64_t matches = 0;
  for (int position = 1; const auto& [name, address, typecode] : places()) {
    // matches goes up on hits alone, as it stands behind the &&; with a start of 10 the first ten
    // hits are skipped.
    if ((mentions(name, keyword) || mentions(address, keyword)) && matches++ >= page.start) {
      // position counts every place, hit or not, so id and distance do not depend on the keyword:
      // the third place is site-3 at 3 * 85 = 255 metres.
      found.push_back({{"id", fmt::format("site-{}", position)},
                       {"name", name},
                       {"address", address},
                       {"typecode", typecode},
                       {"distance", position * kMetresBetweenPlaces}});
    }
    ++position;
  }
  // A next index of 0 means that no page follows.
  const auto next = page.trim(found) ? page.start + page.count : 0;
  return Map{{"list", listOf(found, std::identity())}, {"nextPageIndex", next}};
}

// The profile form asks for areas and schools before the user has an account.
constexpr Endpoint kEndpoints[] = {
    {"/vexa/user/profile/allHomeTown", areaFileVersion, Endpoint::Access::Anyone},
    {"/vexa/user/profile/schoolSearch", searchSchools, Endpoint::Access::Anyone},
    {"/vexa/user/location/nearbySite", nearbyPlaces},
};

}  // namespace

Endpoints directoryEndpoints() {
  return kEndpoints;
}

}  // namespace vexa::localapi
