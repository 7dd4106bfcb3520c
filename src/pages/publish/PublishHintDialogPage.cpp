#include "pages/publish/PublishHintDialogPage.h"

#include "pages/publish/PublishConstant.h"

namespace vexa::publish {
namespace {

constexpr int kMostLines = 4;

}  // namespace

void PublishHintView::autoInit() {
  const auto giveUp = [this] { window().close(Transition::None); };
  const auto retry = [this] {
    window().close(Transition::None);
    events().postTo(Locales::LUA, kRetryEvent);
  };
  DialogCard::autoInit(
      {.message = ERROR_MSG_NET, .cancel = {"放弃", bound(giveUp)}, .confirm = {"重试", bound(retry)}});
  messageLabel->lines(kMostLines)->font(PF_MEDIUM, 16)->textColor(DARK_0);
}

void PublishHintView::subTitle(std::string_view message) {
  if (!message.empty()) messageLabel->text(message);
}

void PublishHintDialogPage::autoInit() {
  const auto view = make<PublishHintView>();
  view->subTitle(param("subTitle").toText());
  window().addView(view);
}

}  // namespace vexa::publish
