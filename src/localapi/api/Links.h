#pragma once

#include <string>

#include "host/value/Value.h"

namespace vexa::localapi {

// The addresses and goto strings in answers. Ids are taken as they come out of a row.
struct Links {
  std::string contentHost;
  std::string pageHost;

  std::string smallPicture(const Value& id) const;
  std::string largePicture(const Value& id) const;
  std::string clip(const Value& id) const;
  std::string icon(std::string_view name) const;

  std::string gotoProfile(const Value& user) const;
  std::string gotoPost(const Value& post, std::string_view source) const;
  std::string gotoChat(const Value& user) const;
  std::string gotoPublish() const;
};

}  // namespace vexa::localapi
