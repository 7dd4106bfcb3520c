#pragma once

#include "pages/Profile/relation/RelationHandle.h"
#include "pages/model/RelationUser.h"
#include "pages/view/PagedRows.h"

namespace vexa {
class ErrorView;
}

namespace vexa::profile {

// One of the signed-in user's relation lists. It asks for its first page as soon as it is made; a failure
// puts the error view in place of the list and of the page's top bar.
class RelationList : public BaseView {
 public:
  void autoInit(int type, Ref<View> topBar);

 private:
  Ref<View> emptyRow() const;
  void request(size_t start);
  void update(size_t start, const Value& data);
  void showError();
  void setShown(bool shown);

  void openProfile(const RelationUser& user);
  void toggle(const RelationUser& user);
  void relationChanged(const std::string& userId, const std::string& relation);

  int type_ = 0;
  Ref<RelationHandle> handle_;
  PagedRows<RelationUser> data_;
  // The server has nobody to list: the one row says so.
  bool isEmpty_ = false;
  bool isRequest_ = false;

  Ref<View> topBar_;
  Ref<ListView> tableView_;
  Ref<ErrorView> errorView_;
};

}  // namespace vexa::profile
