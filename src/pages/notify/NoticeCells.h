#pragma once

#include "pages/notify/InteractiveNotice.h"
#include "pages/util/BaseClass.h"

namespace vexa::notify {

// The gap between the cards, and between them and the screen's edges.
inline constexpr double kCardGap = 3;
inline constexpr double kCardRadius = 25;

// The module path of the cell that shows a kind of notice, which is also its reuse id.
std::string_view NotifyCellMapper(std::string_view type);

// A notice of no known kind: a row without size.
class EmptyCell : public BaseView {
 public:
  static constexpr char kPath[] = "biz.cell.EmptyCell";
  void autoInit() { contentView = ui().view(); }
  void bindData(const InteractiveNotice&) {}
};

// The divider before the older notices.
class HistoryCell : public BaseView {
 public:
  static constexpr char kPath[] = "biz.cell.HistoryCell";
  void autoInit();
  void bindData(const InteractiveNotice&) {}
};

// The card of a notice: who, what and when, and a thumbnail or a button. Each opens its goto string.
class BaseCell : public BaseView {
 public:
  using Lineage = Extends<BaseCell, BaseClass>;

  void autoInit();
  void bindData(const InteractiveNotice& notice);

 protected:
  Ref<ImageView> thumbnail_;
  Ref<Label> button_;

 private:
  Action opening(std::string InteractiveNotice::*target);

  InteractiveNotice notice_;
  Ref<ImageView> avatar_;
  Ref<Label> title_;
  Ref<Label> content_;
  Ref<Label> time_;
};

class FollowCell : public BaseCell {
 public:
  static constexpr char kPath[] = "biz.cell.FollowCell";
  void bindData(const InteractiveNotice& notice);
};

class LikeCell : public BaseCell {
 public:
  static constexpr char kPath[] = "biz.cell.LikeCell";
};

class CommentCell : public BaseCell {
 public:
  static constexpr char kPath[] = "biz.cell.CommentCell";
};

}  // namespace vexa::notify
