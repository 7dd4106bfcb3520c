#include "pages/login/biz/hometown/Area.h"

namespace vexa::login {

std::string Area::id() const {
  const auto countyId = county["id"].toText(UserProfile::kUndisclosedHometown);
  return countyId == UserProfile::kUndisclosedHometown ? city["id"].toText() : countyId;
}

std::string Area::name() const {
  std::string joined;
  for (const Value* entry : {&province, &city, &county}) {
    if (entry->isPresent()) joined += (joined.empty() ? "" : "·") + (*entry)["name"].toText();
  }
  return joined;
}

std::string idToSave(const std::string& homeTownId) {
  return homeTownId == UserProfile::kUndisclosedHometown ? "" : homeTownId;
}

}  // namespace vexa::login
