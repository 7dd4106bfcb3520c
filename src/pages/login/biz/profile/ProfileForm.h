#pragma once

#include "pages/login/biz/birthday/Date.h"
#include "pages/model/UserProfile.h"

namespace vexa::login {

// The avatar of a user who has no generated one. The ids name pictures that the server holds.
struct StockAvatar {
  const char* avatarGuid;
  const char* avatarOriginGuid;
  const char* avatarBgGuid;
  // The sex, as it is shown and as it is sent.
  const char* content;
  const char* contentType;

  // Null for anything but "M" and "F".
  static const StockAvatar* of(std::string_view sex);
  std::string imgUrl(const std::string& avatarImageHost) const;
};

// What the rows of the profile form hold.
struct ProfileForm {
  std::string name;
  // Of the chosen sex; null while there is none.
  const StockAvatar* currentSexType = nullptr;
  // As numbers for the editor, and as the row shows it.
  Date birthday;
  std::string birthdayData;
  std::string sign;
  std::optional<NamedPlace> school;
  NamedPlace hometown;

  std::string sex() const { return currentSexType ? currentSexType->contentType : ""; }
  // Takes over a profile from the server, or one that `saved` gave.
  void bind(const UserProfile& profile);

  // The unfinished form, in the shape of a profile.
  Map saved() const;
  // The rows' share of the registration.
  Map registration() const;

 private:
  Map texts() const;
  bool hasSchool() const { return school && !school->id.empty(); }
};

}  // namespace vexa::login
