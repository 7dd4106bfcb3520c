#pragma once

#include <set>

#include "pages/model/RelationUser.h"
#include "pages/util/BaseEntryFile.h"
#include "pages/view/PagedRows.h"

namespace vexa::setting {

// The users whom the signed-in user has blocked, page by page. A row's button unblocks at once.
class BlackListPage : public BaseEntryFile {
 public:
  void autoInit();

 private:
  void createAdapter();
  Ref<View> emptyRow() const;
  void getData();
  void removeBlackList(const std::string& userId);
  void removed(const std::string& userId);
  void showRows();

  Ref<ListView> list_;
  PagedRows<RelationUser> users_;
  std::set<std::string> seen_;
  bool loaded_ = false;
  // Tells a request for a page from those that came before it.
  int latestLoad_ = 0;
};

}  // namespace vexa::setting
