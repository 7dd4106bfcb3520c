/*
 * Runs the profile form from opening to submission. Values arrive from page parameters, a saved
 * form or a server profile, land in `form_`, and `showForm` then redraws the view from it. In
 * register mode the form is restored on opening and saved again in `onDestroy`; in update mode
 * neither happens. The button passes through the checks and one detour to the sex page before the
 * callback receives the registration map.
 */
#include "pages/login/biz/profile/EditProfileMainView.h"

#include "host/navigation/Phone.h"
#include "host/value/Json.h"
#include "pages/login/common/SignInFlow.h"

namespace vexa::login {

void EditProfileMainView::autoInit(SaveCallback callback) {
  callback_ = std::move(callback);
  form_.birthday = Date::from(param("year"), param("month"), param("day"));
  build();
  initListener();
  // Restoring writes to the avatar image, so it has to come after `build`.
  if (!context().IS_UPDATE) onRestore();
  showForm();
}

void EditProfileMainView::onRestore() {
  // A default from the page's parameters; it comes first because a saved form overwrites it.
  form_.birthdayData = form_.birthday.paddedText();
  if (const auto saved = readOptional<UserProfile>(parseJson(context().preferences.get(kSavedFormKey))))
    bindProfile(*saved);
  // With a generated avatar the sex stays open, and `loginClick` then insists on a choice.
  if (!form_.currentSexType && !hasGeneratedAvatar()) chooseSex("F");
}

void EditProfileMainView::onDestroy() const {
  if (!context().IS_UPDATE) context().preferences.save(kSavedFormKey, toJson(form_.saved()));
}

void EditProfileMainView::bindData(const Value& data) {
  if (const auto profile = readOptional<UserProfile>(data["profile"])) bindProfile(*profile);
}

void EditProfileMainView::bindProfile(const UserProfile& profile) {
  form_.bind(profile);
  showForm();
  // The profile's own picture wins. Otherwise the stock picture serves as the fallback for the
  // "avatarUrl" parameter.
  if (!profile.avatarBgUrl.empty()) {
    context().avatar(avatar, profile.avatarBgUrl, true);
  } else if (form_.currentSexType) {
    avatar->image(param("avatarUrl").text(form_.currentSexType->imgUrl(context().settings.avatarImageHost)));
  }
}

void EditProfileMainView::chooseSex(std::string_view sex) {
  const auto* stock = StockAvatar::of(sex);
  // An unknown sex leaves the earlier choice as it was.
  if (!stock) return;
  form_.currentSexType = stock;
  if (!hasGeneratedAvatar()) avatar->image(stock->imgUrl(context().settings.avatarImageHost));
  showForm();
}

void EditProfileMainView::loginClick() {
  const auto* stock = form_.currentSexType;
  if (form_.name.empty()) return context().Toast("请输入昵称");
  if (!stock) return context().Toast("请选择性别");
  // `std::exchange` returns the old value: the first valid tap gets false and opens the sex page,
  // the next gets true and submits. The checks above come first, so a rejected tap does not use up
  // the detour.
  if (std::exchange(HAS_SHOW_SEX, true)) return callback_(loginMap());

  context().openPage("ChangeSexPage.lua?bid=1003649&gotoType=1",
                     {{"sex", stock->content}, {"sexType", stock->contentType}});
}

Map EditProfileMainView::loginMap() const {
  const Map map = form_.registration();
  const auto handOn = [&](std::string_view key, const Value& fallback) {
    // An empty text counts as not given, so the fallback replaces it too.
    const Value given = param(key);
    map.put(key, given.isAbsent() || given == "" ? fallback : given);
  };
  // Needs a chosen sex; `loginClick` has ruled out null before it calls this.
  handOn("avatarGuid", form_.currentSexType->avatarGuid);
  handOn("avatarBgGuid", form_.currentSexType->avatarBgGuid);
  handOn("avatarOriginGuid", form_.currentSexType->avatarOriginGuid);
  handOn("avatarColor", "1");
  handOn("avatarEmoticonType", "1");
  handOn("smsToken", {});
  if (!map.contains("smsToken")) handOn("oneKeyToken", context().settings.fallbackOneKeyToken);
  return map;
}

}  // namespace vexa::login
