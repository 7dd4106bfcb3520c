#pragma once

#include "pages/login/biz/profile/ProfileForm.h"
#include "pages/login/biz/profile/ProfileRow.h"
#include "pages/widget/SexWidget.h"

namespace vexa::login {

// The profile form. It edits nothing in place: each row opens an editor, whose event brings the new value.
// Only register mode has the sex box and "保存", and keeps the unfinished form between openings.
class EditProfileMainView : public BaseView {
 public:
  using SaveCallback = std::function<void(const Map& loginMap)>;

  Ref<ImageView> avatar;

  void autoInit(SaveCallback callback);
  // Takes the data of the profile answer.
  void bindData(const Value& data);
  void onDestroy() const;
  bool hasGeneratedAvatar() const { return param("avatarGuid").isPresent(); }

 private:
  // The picture: EditProfileLayout.cpp.
  void build();
  Ref<View> portrait();
  Ref<View> sexBox();
  Ref<View> rows();
  Ref<View> saveBar();
  void showForm();
  void changeLoginButtonStatus();

  // Where the controls lead: EditProfileEditors.cpp.
  void editAvatar() const;
  void editName() const;
  void editBirthday() const;
  void editSign() const;
  void editSchool() const;
  void editHometown() const;
  void openEditor(std::string_view address, const Map& parameters = {}) const;
  void initListener();
  // Lets an editor's event change the form.
  void hear(std::string event, void (*change)(ProfileForm& form, const Value& payload));

  void onRestore();
  void bindProfile(const UserProfile& profile);
  void chooseSex(std::string_view sex);
  void loginClick();
  Map loginMap() const;

  SaveCallback callback_;
  ProfileForm form_;
  // The sex dialog opens once.
  bool HAS_SHOW_SEX = false;

  Ref<SexWidget> sexWidget_;
  Ref<ProfileRow> nameRow_;
  Ref<ProfileRow> birthdayRow_;
  Ref<ProfileRow> signRow_;
  Ref<ProfileRow> schoolRow_;
  Ref<ProfileRow> hometownRow_;
  Ref<Label> saveText_;
};

}  // namespace vexa::login
