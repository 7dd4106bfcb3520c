#pragma once

#include "pages/model/UserProfile.h"

namespace vexa::login {

// A choice of hometown: entries of the area list, each with "id" and "name". It is the payload of the event
// "HomeTownMainView_save".
struct Area {
  Value province;
  Value city;
  // Absent in a city that has no counties.
  Value county;

  static Area from(const Value& payload) { return {payload["provine"], payload["city"], payload["county"]}; }
  Map payload() const { return {{"provine", province}, {"city", city}, {"county", county}}; }

  // The county's, unless there is none or it is undisclosed; then the city's.
  std::string id() const;
  // "浙江·杭州·西湖区"
  std::string name() const;
};

// The server knows an undisclosed hometown by the empty id.
std::string idToSave(const std::string& homeTownId);

}  // namespace vexa::login
