#include "pages/feeddetail/Comment/ThreadRows.h"

namespace vexa::feeddetail {
namespace {

constexpr double kRowHeight = 50;
constexpr double kPicture = 130;
constexpr Color kFaint = white(0, 0.3);

}  // namespace

void DetailCommentHeaderCell::autoInit() {
  title_ = label("", 15, DARK_0, PF_MEDIUM);
  contentView = ui().view()->width(kMatch)->padding({.top = 18, .left = 15})->addView(title_);
}

void FeedDetailSectionHeaderLoadingCell::autoInit() {
  contentView = label("正在载入...", 13, kFaint)->size(kMatch, 2 * kRowHeight)->textAlign(TextAlign::Center);
}

void FeedDetailNoMoreCommentCell::autoInit() {
  contentView = label("没有更多评论了", 13, kFaint)
                    ->size(kMatch, kRowHeight)
                    ->marginBottom(30)
                    ->textAlign(TextAlign::Center);
}

void FeedDetailFooterCell::autoInit(double height) {
  contentView = ui().view()->size(kMatch, height);
}

void DetailNoDataView::autoInit(Action callback) {
  lbTips = label("暂无评论", 16);
  lblTipDesc = label("快去抢沙发吧", 13, DARK_0_40);
  contentView = ui().column()
                    ->width(kMatch)
                    ->onClick(std::move(callback))
                    ->addViews({
                        icon("detail_no_comments.png")->size(kPicture, kPicture)->gravity(Gravity::CenterX),
                        lbTips->gravity(Gravity::CenterX)->marginTop(10),
                        lblTipDesc->gravity(Gravity::CenterX)->marginTop(4),
                    });
}

}  // namespace vexa::feeddetail
