#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The lists that never change: areas, schools and nearby places.
namespace vexa::localapi {

// Apps keep the area file under this version; raise it when the areas change.
inline constexpr std::string_view kAreaVersion = "1";
// The JSON of all provinces with their cities and counties.
std::string areaFile();
// The province and the city, and for a county's id the county too; empty for any other id.
std::vector<std::string_view> areaNames(int64_t id);

struct School {
  int64_t id;
  std::string_view name;
};
std::span<const School> schools();
// Empty for an unknown id.
std::string_view schoolName(int64_t id);

struct Place {
  std::string_view name;
  std::string_view address;
  std::string_view typecode;
};
// Nearest first.
std::span<const Place> places();

}  // namespace vexa::localapi
