/*
 * Builds a modal card with two buttons over a dim layer and carries out the choice. Both buttons
 * end in dismiss, but only closeTapped records the click and sends the request before that.
 * autoInit has to run before the dialog is shown or dismissed, as it creates contentView.
 */
#include "pages/view/feed/MemoryPhotoDialogView.h"

#include "pages/view/DimLayer.h"
#include "pages/view/feed/MemoryRecord.h"

namespace vexa {
namespace {

constexpr double kDialogWidth = 280;
constexpr double kDialogButtonHeight = 52;
constexpr double kDismissDelay = 0.1;

}  // namespace

void MemoryPhotoDialogView::autoInit() {
  // Shared by the "取消" button and the dim layer, so neither records or requests anything.
  const Action cancel = bound([this] { dismiss(); });
  const auto button = [&](std::string_view text, std::string_view font, Action onClick) {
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
  // The removal waits 0.1, so the view is still in place when dismiss returns.
  scope().delay(kDismissDelay, bound([this] { contentView->removeFromSuper(); }));
}

void MemoryPhotoDialogView::closeTapped() {
  recordMemoryClick(context(), 15849, "window", Table());
  // The dialog closes without waiting for the answer, so a failed request does not keep it open.
  requestData();
  dismiss();
}

void MemoryPhotoDialogView::requestData() {
  // The dialog has usually gone by the time of the answer; nothing is called back once the page has.
  const auto answered = [&context = context()](const Answer& answer) {
    // A failure is only printed, and the event below is not posted.
    if (!answer.success) return context.print("请求失败");
    context.GlobalEvent.postTo("native|lua", "FEED_MEMORY_PHOTO_CLOSE");
  };
  http().post(context().settings.apiBaseUrl + "/v4/feed/memory/closeProfileFeedRec", Value(), answered,
              Alerts::Off);
}

}  // namespace vexa
