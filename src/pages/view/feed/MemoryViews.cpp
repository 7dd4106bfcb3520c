/*
 * Builds three views for a user's memories: a row of three covers, a dialog that stops the
 * recommendations, and a card that opens the film maker. Each is laid out in its autoInit, which
 * must come before its other methods. The row is then filled slot by slot through bindData, while
 * the dialog and the card record a click before they act on it. The views share the layout
 * constants and recordClick, but no state.
 */
#include "pages/view/feed/MemoryViews.h"

#include "host/services/Settings.h"
#include "host/value/Json.h"
#include "pages/view/DimLayer.h"

namespace vexa {
namespace {

constexpr double kSideMargin = 15;
constexpr double kSlotGap = 1.5;
constexpr double kSlotHeight = 140;
constexpr double kDialogWidth = 280;
constexpr double kDialogButtonHeight = 52;
constexpr double kDismissDelay = 0.1;
constexpr double kCardHeight = 60;

void recordClick(PageContext& context, int require_id, std::string_view action, const Table& args) {
  context.RecordUtils.handleClick(
      RecordUtils::clickEventParam(require_id, "tamsa.personal_space_page", action, "", args));
}

}  // namespace

void FeedMemoryListView::autoInit() {
  contentView = ui().row()->marginLeft(kSideMargin);
  for (auto& slot : slots_) {
    slot = makeSlot();
    // Only the first slot goes without a gap, as the row already has its own left margin.
    contentView->addView(slot.view->marginLeft(&slot == &slots_.front() ? 0 : kSlotGap));
  }
}

FeedMemoryListView::Slot FeedMemoryListView::makeSlot() const {
  // Three slots and two gaps fill the screen between the side margins. With a width of 375 a slot
  // gets (375 - 2 * 16.5) / 3 = 114, and 3 * 114 + 2 * 1.5 = 345 = 375 - 2 * 15.
  const Slot slot{
      .view = ui().view()->size((context().kScreenWidth - 2 * (kSideMargin + kSlotGap)) / 3, kSlotHeight),
      .cover = ui().image()->fillParent()->contentMode(ContentMode::AspectFill)->bgColor(DARK_50),
      .gradient = ui().view()->size(kMatch, 70)->gradient(Gradient{white(0, 0), white(0, 0.6)}),
      .theme = label("", 14, WHITE, PF_MEDIUM)->gravity(Gravity::CenterX),
      .duration = label("", 10, WHITE_255_80)->gravity(Gravity::CenterX),
  };
  // The cover and its gradient start hidden and are revealed together by the first bindData that
  // brings a cover.
  slot.view->addViews({
      slot.cover->hidden(true),
      slot.gradient->gravity(Gravity::Bottom)->hidden(true),
      ui().column()
          ->width(kMatch)
          ->gravity(Gravity::Bottom)
          ->margin(Insets::xy(6, 10))
          ->addViews({slot.theme, slot.duration}),
  });
  return slot;
}

void FeedMemoryListView::bindData(int index, const Text& coverUrl, const Text& themeName,
                                  const Text& durationText, const Text& action) {
  // Indexes count from 1, so 0 and 4 are both ignored. std::ssize gives a signed size, which keeps
  // the comparison with an int free of sign conversion.
  if (index < 1 || index > std::ssize(slots_)) return;
  const Slot& slot = slots_[index - 1];
  if (coverUrl) {
    slot.cover->hidden(false)->image(*coverUrl);
    slot.gradient->hidden(false);
  }
  if (themeName) slot.theme->text(*themeName);
  if (durationText) slot.duration->text(*durationText);
  // The action is captured by value because the tap comes long after the caller's string may have
  // gone. An absent one still gets a handler, which does nothing.
  slot.view->onClick(bound([this, action] {
    if (action) window().open(*action);
  }));
}

void MemoryPhotoDialogView::autoInit() {
  // Given to both the dim layer and the "取消" button, so cancelling sends no record and no request.
  const Action cancel = bound([this] { dismiss(); });
  const auto button = [&](std::string_view text, std::string_view font, Action onClick) {
    // Equal weights split the row, so each of the two buttons gets half of the 280, that is 140.
    return label(text, 16, DARK_0, font)
        ->height(kMatch)
        ->weight(1)
        ->textAlign(TextAlign::Center)
        ->onClick(onClick);
  };
  const auto card =
      ui().column()->width(kDialogWidth)->gravity(Gravity::Center)->cornerRadius(16)->bgColor(WHITE);
  card->swallowsTouches()->addViews({
      label("关闭后3天内将不再展示", 17, DARK_0, PF_MEDIUM)
          ->gravity(Gravity::CenterX)
          ->margin(Insets::xy(0, 30)),
      ui().view()->size(kMatch, 0.5)->bgColor(WHITE_230),
      ui().row()
          ->size(kMatch, kDialogButtonHeight)
          ->addViews({
              button("关闭", PF_REGULAR, bound([this] { closeTapped(); })),
              button("取消", context().package.sharedViews.boldDialogCancel ? PF_SEMIBOLD : PF_REGULAR,
                     cancel),
          }),
  });
  contentView = dimLayer(ui(), cancel, 0.4)->addView(card);
}

void MemoryPhotoDialogView::show() {
  window().addView(refTo(this));
}

void MemoryPhotoDialogView::dismiss() {
  // Only the removal is delayed; the caller goes on at once.
  scope().delay(kDismissDelay, bound([this] { contentView->removeFromSuper(); }));
}

void MemoryPhotoDialogView::closeTapped() {
  recordClick(context(), 15849, "window", Table());
  // Sent before dismiss and not awaited, so the dialog goes whether or not the server agrees.
  requestData();
  dismiss();
}

void MemoryPhotoDialogView::requestData() {
  // The dialog has usually gone by the time of the answer; nothing is called back once the page has.
  const auto answered = [&context = context()](const Answer& answer) {
    // On failure the event is not posted, so its listeners hear of a success only.
    if (!answer.success) return context.print("请求失败");
    context.GlobalEvent.postTo("native|lua", "FEED_MEMORY_PHOTO_CLOSE");
  };
  http().post(context().settings.apiBaseUrl + "/v4/feed/memory/closeProfileFeedRec", Value(), answered,
              Alerts::Off);
}

void PhotoSlicesView::autoInit() {
  contentView =
      ui().row()->size(kMatch, kCardHeight)->margin(Insets::xy(kSideMargin, 0))->padding(Insets::xy(12, 0));
  // The handler sits on the whole card, so the icon, the texts and the arrow need none of their
  // own.
  contentView->cornerRadius(8)
      ->bgColor(WHITE_255_10)
      ->onClick(bound([this] { openMaker(); }))
      ->addViews({
          icon("memory_film.png")->size(36, 36)->gravity(Gravity::CenterY),
          ui().column()
              ->weight(1)
              ->gravity(Gravity::CenterY)
              ->marginLeft(10)
              ->addViews({
                  label("一键成片", 15, WHITE, PF_MEDIUM),
                  label("选择素材一键生成精彩视频", 11, WHITE_255_50),
              }),
          icon("arrow_right_white.png")->size(18, 18)->gravity(Gravity::CenterY),
      });
}

void PhotoSlicesView::openMaker() {
  // The record id depends on the platform: 15925 on Android, 15932 elsewhere.
  recordClick(context(), context().IS_ANDROID ? 15925 : 15932, "head.yjcp",
              {{"source", "photoTemplateList"}});
  const Map parameters{{"topic_appoint", "0"},           {"maxduration", "200"},
                       {"record_level_type", "0"},       {"asset_level_type", "2"},
                       {"stat_key", "noteseven"},        {"guide_from_type", "profile"},
                       {"pageSrc", "photoTemplateList"}, {"goFromCameraLua", "1"}};
  // Encoded twice: the parameters become a JSON string first, and that string is the value of
  // "prm" in the outer object. A reader has to parse "prm" again to reach "maxduration".
  window().open(
      toJson(Map{{"m", Map{{"a", "goto_publish_photo_merge_video_feed"}, {"prm", toJson(parameters)}}}}));
}

}  // namespace vexa
