/*
 * Shows a dialog that either closes the page or leads to the avatar recorder. Cancelling closes
 * without a transition; accepting closes the window and then opens the recorder.
 */
#include "pages/matchcard/AvatarErrorCodeConfirmPage.h"

#include "pages/model/OwnAvatars.h"
#include "pages/view/DialogCard.h"

namespace vexa::matchcard {
namespace {

constexpr double kSideMargin = 22;

}  // namespace

void AvatarConfirmMainView::autoInit() {
  const auto dialog = make<DialogCard>(DialogCard::Spec{
      .title = "上传真实头像才能使用此功能",
      .cancel = {"取消", bound([this] { window().close(Transition::None); })},
      .confirm = {"去上传", bound([this] { upload(); })},
  });
  // Leaves 22 on each side: a screen 390 wide gives a card of 346.
  dialog->card->width(context().kScreenWidth - 2 * kSideMargin);
  contentView = ui().view()->fillParent()->addView(dialog);
}

void AvatarConfirmMainView::upload() {
  window().close();
  openAvatarRecorder(context());
}

}  // namespace vexa::matchcard
