/*
 * Builds the list cells for notices and picks a cell by the notice's type. BaseCell lays out its
 * avatar, texts, thumbnail and button once in autoInit, and bindData fills them for each notice.
 * The tap handlers look into notice_ at the time of the tap, so they follow the latest binding.
 */
#include "pages/notify/NoticeCells.h"

#include "pages/view/Buttons.h"

namespace vexa::notify {
namespace {

constexpr double kAvatarSide = 50;
constexpr double kThumbnailSide = 56;
constexpr Size kButton{84, 38};
constexpr Color kFaint = white(0, 0.3);

// Several types share a cell. Likes of a comment go to CommentCell, together with comments and
// replies, and not to LikeCell.
constexpr struct {
  std::string_view type;
  std::string_view path;
} CellID[] = {
    {"follow", FollowCell::kPath},
    {"like", LikeCell::kPath},
    {"like_avatar", LikeCell::kPath},
    {"like_video_avatar", LikeCell::kPath},
    {"comment", CommentCell::kPath},
    {"like_comment", CommentCell::kPath},
    {"comment_comment", CommentCell::kPath},
    {"history_line", HistoryCell::kPath},
    {"other", EmptyCell::kPath},
};

}  // namespace

std::string_view NotifyCellMapper(std::string_view type) {
  for (const auto& kind : CellID) {
    if (kind.type == type) return kind.path;
  }
  // A type that the table lacks, an empty one included, gets the same cell as "other", so the
  // caller always receives a usable path.
  return EmptyCell::kPath;
}

void HistoryCell::autoInit() {
  // A function and not one shared view, because the row needs a separate line on each side of the
  // label.
  const auto line = [&] {
    return ui().view()->size(24, 0.5)->bgColor(white(0, 0.2))->gravity(Gravity::CenterY);
  };
  contentView =
      ui().view()->height(56)->addView(ui().row()
                                           ->gravity(Gravity::Center)
                                           ->addViews({
                                               line(),
                                               label("历史互动", 12, kFaint)->margin(Insets::xy(10, 0)),
                                               line(),
                                           }));
}

void BaseCell::autoInit() {
  // A radius of half the side makes the picture a circle: 25 for a side of 50.
  avatar_ = ui().image()->size(kAvatarSide, kAvatarSide)->cornerRadius(kAvatarSide / 2);
  thumbnail_ =
      ui().image()->size(kThumbnailSide, kThumbnailSide)->cornerRadius(14)->gravity(Gravity::CenterY);
  for (const auto& picture : {avatar_, thumbnail_})
    picture->contentMode(ContentMode::AspectFill)->bgColor(WHITE_240);
  title_ = label("", 16, TITLE_COLOR, PF_MEDIUM);
  content_ = label("", 14, white(0, 0.7))->lines(2)->marginTop(2);
  time_ = label("", 12, kFaint)->marginTop(4);
  // The button starts out gone and without a text; a cell that wants it has to set both in its
  // bindData, as FollowCell does.
  button_ = outlinedButton(ui(), "", kButton)->gone(true);

  const auto texts = ui().column()->weight(1)->margin(Insets::xy(12, 0))->addViews({title_, content_, time_});
  contentView = ui().row()
                    ->padding(Insets::all(17))
                    ->marginBottom(kCardGap)
                    ->cornerRadius(kCardRadius)
                    ->bgColor(CELL_COLOR);
  contentView->addViews({
      avatar_->onClick(opening(&InteractiveNotice::avatarGoto)),
      texts->onClick(opening(&InteractiveNotice::contentGoto)),
      thumbnail_->onClick(opening(&InteractiveNotice::contentGoto)),
      button_->onClick(opening(&InteractiveNotice::btnGoto)),
  });
}

// Takes a pointer to the member and not its text, because autoInit calls this before a notice is
// bound; a text copied then would stay empty. A tap on a part whose target is empty does nothing.
Action BaseCell::opening(std::string InteractiveNotice::*target) {
  return bound([this, target] {
    if (!(notice_.*target).empty()) window().open(notice_.*target);
  });
}

void BaseCell::bindData(const InteractiveNotice& notice) {
  notice_ = notice;
  avatar_->image(notice.remoteAvatar.empty() ? context().iconUrl("avatar_placeholder.png")
                                             : notice.remoteAvatar);
  title_->text(notice.title);
  content_->text(notice.content);
  time_->text(notice.timeDesc);
  // The flag is set in both directions, so a cell that is bound again after a notice without a
  // picture shows its thumbnail once more.
  thumbnail_->gone(notice.img.empty())->image(notice.img);
}

void FollowCell::bindData(const InteractiveNotice& notice) {
  // The base has to run first: it shows the thumbnail whenever the notice has a picture, which
  // would undo the hiding below.
  BaseCell::bindData(notice);
  thumbnail_->gone(true);
  button_->text("打个招呼")->gone(false);
}

}  // namespace vexa::notify
