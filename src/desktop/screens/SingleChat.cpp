/*
 * Draws the page at once from the "targetID" extra, with a placeholder picture and name, then
 * posts that id to the extension host. A successful answer goes to showPeer, which swaps in the
 * real ones; after a failed one the page stays as first drawn.
 */
#include "desktop/screens/SingleChat.h"

namespace vexa::desktop {
namespace {

constexpr double kPictureSize = 88;

}  // namespace

void SingleChat::build() {
  const auto& ui = window_.ui();
  const auto peer = window_.extras()["targetID"].toText();
  picture_ = ui.image("avatar_placeholder")
                 ->size(kPictureSize, kPictureSize)
                 ->cornerRadius(kPictureSize / 2)
                 ->contentMode(ContentMode::AspectFill);
  name_ = ui.label("用户")->font(theme::kStrong, 18);
  titledBody(window_, "私聊")
      ->addView(card(ui)->addViews({
          picture_->marginTop(20)->gravity(Gravity::CenterX),
          name_->marginTop(16)->gravity(Gravity::CenterX),
          remark(ui, "ID " + peer)->lines(1)->marginTop(4),
          remark(ui, "在手机上打开 Vexa，就能在这里聊天")->margin({.top = 24, .bottom = 12}),
      }));

  window_.httpClient(window_.phone().settings.extensionHost)
      .post("/vexa/user/profile/info", Map{{"remoteId", peer}}, bound([this](const HttpOutcome& outcome) {
              if (outcome.success) showPeer(outcome.answer["data"]["profile"]);
            }));
}

void SingleChat::showPeer(const Value& profile) {
  // What is shown now serves as the fallback, so a profile without a picture or name keeps the
  // placeholder for that part.
  picture_->image(profile["avatarBgUrl"].text(picture_->image()));
  name_->text(profile["name"].text(name_->text()));
}

}  // namespace vexa::desktop
