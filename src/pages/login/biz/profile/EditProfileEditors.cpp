/*
 * Opens the editors of the profile form and takes their results back. An editor gets the current
 * value as page parameters and answers with an event; `hear` lets a small function write the
 * payload into `form_` and then redraws the form. The sex dialog has its own listener, because its
 * event can also mean that the form is to be submitted.
 */
#include <fmt/format.h>

#include "host/navigation/Phone.h"
#include "pages/login/biz/hometown/Area.h"
#include "pages/login/biz/profile/EditProfileMainView.h"
#include "pages/login/common/SignInFlow.h"

namespace vexa::login {

void EditProfileMainView::editAvatar() const {
  // In a registration the recorder page lies further down the stack, so the user goes back to it
  // instead of opening an editor.
  if (!context().IS_UPDATE) return context().phone.navigator.closeAbove(kRecorderPage);
  context().openPage(toolkit().pageAddress("avatar", "index.lua", TestHost::InTestOrHotReload));
}

void EditProfileMainView::editName() const {
  openEditor("ModifyNickNamePage.lua?bid=1003649&gotoType=1&fullscreen=false", {{"name", form_.name}});
}

void EditProfileMainView::editBirthday() const {
  const auto& [year, month, day] = form_.birthday;
  openEditor(
      fmt::format("BirthdayEditPage.lua?bid=1003649&gotoType=1&year={}&month={}&day={}", year, month, day));
}

void EditProfileMainView::editSign() const {
  openEditor("ModifySignPage.lua?bid=1003649&gotoType=1&fullscreen=false", {{"sign", form_.sign}});
}

void EditProfileMainView::editSchool() const {
  const Map parameters{{"bgColor", "#F5F5F5"}};
  // Without a school the search opens with no preselection.
  if (form_.school) parameters.put("schoolId", form_.school->id).put("name", form_.school->name);
  openEditor(toolkit().pageAddress("schoolsearch", "indexDral.lua", TestHost::InTest) + "&gotoType=1",
             parameters);
}

void EditProfileMainView::editHometown() const {
  const auto& id = form_.hometown.id;
  // An empty id is left out altogether, so the page can tell "none yet" from a chosen place.
  openEditor("HomeTownChoosePage.lua?bid=1003649&gotoType=1", id.empty() ? Map() : Map{{"homeTownId", id}});
}

void EditProfileMainView::openEditor(std::string_view address, const Map& parameters) const {
  // Hands this page's own "scene" on, so the editor knows whether it serves a registration or an
  // edit.
  context().openPage(address, parameters.put("scene", param("scene")));
}

void EditProfileMainView::initListener() {
  // These names have to match what the editors post letter for letter, unusual spellings included.
  hear("ModifyNickName_save",
       [](ProfileForm& form, const Value& saved) { form.name = saved["name"].toText(); });
  hear("ModifySign_save", [](ProfileForm& form, const Value& saved) { form.sign = saved["sign"].toText(); });
  hear("BrithdayMainView_save", [](ProfileForm& form, const Value& saved) {
    form.birthday = Date::from(saved["year"], saved["month"], saved["day"]);
    // The row shows this text while `editBirthday` sends the numbers, so both have to change
    // together.
    form.birthdayData = form.birthday.paddedText();
  });
  hear("HomeTownMainView_save", [](ProfileForm& form, const Value& saved) {
    const auto area = Area::from(saved);
    form.hometown = {area.id(), area.name()};
  });
  hear("SCHOOL_UPDATE_COMPLETE", [](ProfileForm& form, const Value& saved) {
    // A payload without an id clears the school, and its row then shows its empty state.
    form.school = saved["id"].isPresent() ? NamedPlace::from(saved) : NamedPlace();
  });

  events().addListener(kChangeSexEvent, bound([this](const Value& choice) {
                         // With "ensureSex" set the user has confirmed and the form is submitted;
                         // otherwise the event carries a new choice.
                         choice["ensureSex"].truthy() ? loginClick() : chooseSex(choice["sexType"].text());
                       }));
}

// `change` is a plain function pointer, so the lambdas passed in cannot capture and get the form
// as an argument.
void EditProfileMainView::hear(std::string event, void (*change)(ProfileForm&, const Value&)) {
  events().addListener(std::move(event), bound([this, change](const Value& payload) {
                         change(form_, payload);
                         showForm();
                       }));
}

}  // namespace vexa::login
