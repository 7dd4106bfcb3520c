#pragma once

#include "pages/view/BottomSheet.h"

// The page's bottom sheets. Making one shows it; the window owns it until it has slid out.
namespace vexa::feeddetail {

// One action in red above "取消".
class ActionAlert : public BottomSheet {
 protected:
  void present(std::string_view title, Action action);
  // Asks before `remove` runs. Either answer closes the sheet.
  void showAlert(std::string message, Action remove);

 private:
  Ref<View> row(std::string_view title, Color color, Action action) const;
  bool slidesIn() const;
};

class DeleteCommentAlert : public ActionAlert {
 public:
  // `deleted` runs once the server has confirmed it.
  void autoInit(std::string commentId, Action deleted);

 private:
  void deleteComment();

  std::string commentId_;
  Action deleted_;
};

// Closes the page after the deletion.
class DeleteFeedAlert : public ActionAlert {
 public:
  void autoInit(std::string postId);

 private:
  void deleteFeed();

  std::string postId_;
};

class ReportFeedAlert : public ActionAlert {
 public:
  void autoInit(std::string postId);

 private:
  void report(const std::string& postId);
};

class SaveImageAlert : public ActionAlert {
 public:
  void autoInit(std::string address);

 private:
  void saveImage(const std::string& address);
};

}  // namespace vexa::feeddetail
