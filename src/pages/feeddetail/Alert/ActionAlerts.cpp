/*
 * Builds four bottom sheets on a common base. Each `autoInit` hands a title and an action to
 * `present`, which lays out the rows and puts the sheet on the screen. The two deletions go
 * through `showAlert` and post only after the user confirms; reporting and saving act on the first
 * tap and then dismiss the sheet.
 */
#include "pages/feeddetail/Alert/ActionAlerts.h"

#include "host/services/Album.h"
#include "host/services/Url.h"
#include "pages/feeddetail/Common.h"

namespace vexa::feeddetail {
namespace {

constexpr double kPanelHeight = 160;
constexpr double kTallPanelHeight = 180;
constexpr double kRowHeight = 43;
constexpr double kLowestSlidingAndroid = 600;
constexpr int kFirstButton = 1;
constexpr std::string_view kReportPage =
    "/fep/quarn/vexa_app/zq/report/index.html?_bid=1003697&_wk=1&scene=feed&feedId=";

}  // namespace

void ActionAlert::present(std::string_view title, Action action) {
  // One action serves both the base sheet and the "取消" row, so both ways out end in `dismiss`.
  const Action cancel = bound([this] { dismiss(); });
  BottomSheet::autoInit(cancel);
  panel->height(context().IS_IPHONEX ? kTallPanelHeight : kPanelHeight)
      ->bgColor(CELL_COLOR)
      ->addViews({
          row(title, CLR_248_85_67, std::move(action))->marginTop(22),
          ui().view()->size(kMatch, 0.5)->margin(Insets::xy(15, 11))->bgColor(white(0, 0.08)),
          row("取消", DARK_0, cancel),
      });
  // Where sliding is ruled out, the sheet is added to the window directly, without `show`.
  slidesIn() ? show() : window().addView(refTo(this));
}

Ref<View> ActionAlert::row(std::string_view title, Color color, Action action) const {
  return label(title, 16, color)
      ->size(kMatch, kRowHeight)
      ->textAlign(TextAlign::Center)
      ->onClick(std::move(action));
}

// Needs a window exactly as high as the screen and, on Android, a screen of at least 600. An
// Android screen of 592 gives false; one of 640 with a full-height window gives true.
bool ActionAlert::slidesIn() const {
  const double screen = context().kScreenHeight;
  return window().view()->frame().height == screen &&
         !(context().IS_ANDROID && screen < kLowestSlidingAndroid);
}

void ActionAlert::showAlert(std::string message, Action remove) {
  window().alert({"提示", std::move(message), {"删除", "取消"}, bound([this, remove](int place) {
                    dismiss();
                    // Places count from 1, so only "删除" runs `remove`; "取消" just closes the sheet.
                    if (place == kFirstButton) remove();
                  })});
}

void DeleteCommentAlert::autoInit(std::string commentId, Action deleted) {
  // Kept in members because the request is sent only after two more taps, long after `autoInit`
  // has returned.
  commentId_ = std::move(commentId);
  deleted_ = std::move(deleted);
  const Action remove = bound([this] { deleteComment(); });
  present("删除这条评论", bound([this, remove] { showAlert("确认删除该评论吗？", remove); }));
}

// The answers of both deletions may come when the sheet has gone, though never after the page.

void DeleteCommentAlert::deleteComment() {
  // The handler holds a copy of `deleted_` and not `this`, so it needs nothing from the sheet. On
  // failure `deleted` does not run.
  http().post(context().extensionUrl("/vexa/feed/comment/delete"), {{"commentId", commentId_}},
              [deleted = deleted_](const Answer& answer) {
                if (answer.success) deleted();
              });
}

void DeleteFeedAlert::autoInit(std::string postId) {
  postId_ = std::move(postId);
  const Action remove = bound([this] { deleteFeed(); });
  present("删除这条动态", bound([this, remove] { showAlert("确认删除瞬间吗？", remove); }));
}

void DeleteFeedAlert::deleteFeed() {
  // Captures the page by reference and the id by value, for the sheet's members may be gone by
  // then. The page has to outlive the request.
  http().post(context().extensionUrl("/vexa/feed/delete"), {{"postId", postId_}},
              [&page = context(), postId = postId_](const Answer& answer) {
                if (!answer.success) return;
                page.Toast("删除成功", 1);
                // Tells listeners which post has gone, under the key `feedId`, before the page
                // starts to close.
                page.GlobalEvent.post("DELETE_FEED", {{"feedId", postId}});
                closeSoon(page);
              });
}

void ReportFeedAlert::autoInit(std::string postId) {
  present("举报", bound([this, postId] { report(postId); }));
}

void ReportFeedAlert::report(const std::string& postId) {
  // The id is encoded because it ends up in the query of the address.
  const auto address =
      toolkit().pageHost(TestHost::InTest) + std::string(kReportPage) + percentEncode(postId);
  context().openNative("open_zq_web", {{"url", address}}, Transition::None);
  dismiss();
}

void SaveImageAlert::autoInit(std::string address) {
  present("保存图片", bound([this, address] { saveImage(address); }));
}

void SaveImageAlert::saveImage(const std::string& address) {
  // The sheet closes even if the host has no album and nothing is saved.
  if (const auto album = context().facility<Album>()) album->savePicture(address);
  dismiss();
}

}  // namespace vexa::feeddetail
