#pragma once

#include "pages/avatar/AvatarHandler.h"

namespace vexa {
class AvatarPreview;
}

namespace vexa::avatar {

// The style editor: the current avatar over the list of all of them. A choice shows at once, and is saved
// without waiting for the server.
class AvatarMainView : public BaseView {
 public:
  void autoInit();

  // Loads the styles again after a re-shoot.
  void reloadData();
  void viewDisappear();

 private:
  Ref<AvatarPreview> preview();
  Ref<ListView> styleList();

  void loadStyles();
  void showStyles(AvatarStylesInfo info);
  void askForSex();

  void bindAvatars();
  void setAvatar(const AvatarItemInfo& item);
  void onSelectImage(AvatarItemInfo chosen);
  void postSaveAvatar();

  void changePlay();
  void saveToAlbum();
  void reshoot();
  void gotoResetPage();

  Ref<AvatarHandler> handler_;
  std::vector<AvatarStyleGroup> groups_;
  std::optional<AvatarItemInfo> current_;
  bool mayReshoot_ = false;
  std::string refusal_ = "7天内只能重拍一次哦";
  bool reloadsOnAppear_ = false;

  Ref<AvatarPreview> preview_;
  Ref<ListView> list_;
};

}  // namespace vexa::avatar
