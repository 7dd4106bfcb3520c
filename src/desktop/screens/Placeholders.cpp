/*
 * Builds three screens from plain functions, each a notice card under a title bar. No screen
 * object remains after a function returns, so the callbacks carry what they need by value: the
 * address and the browser, or the views that a later answer fills in. Only the chat screen asks
 * the server for anything.
 */
#include "desktop/screens/Placeholders.h"

#include "desktop/screens/Browser.h"
#include "desktop/screens/Scaffold.h"
#include "host/services/Url.h"

namespace vexa::desktop {
namespace {

constexpr double kPortraitSize = 88;
constexpr double kViewfinderSize = 200;

}  // namespace

void buildWebContainer(Window& window) {
  const auto url = window.extras()["url"].text();
  // Checked before any view is made, and closed without a transition, so nothing flashes up.
  if (!isWebUrl(url)) {
    window.phone().console.log("the web container opens http(s) addresses only");
    return window.close(Transition::None);
  }

  const auto& ui = window.ui();
  // The button is there even without a browser facility; the tap then has no effect.
  const auto openInBrowser = [browser = window.phone().facilities.find<Browser>(), url] {
    if (browser) browser->open(url);
  };
  const auto notice = noticeCard(ui.image("host_web")->size(72, 72), ui.label("这是一个网页"));
  titledBody(window, "网页")
      ->addView(notice->addViews({
          remark(ui, url)->lines(10),
          mainButton(ui, "在浏览器中打开")->marginTop(32)->onClick(openInBrowser),
      }));
}

void buildSingleChat(Window& window) {
  const auto& ui = window.ui();
  const auto peer = window.extras()["targetID"].toText();
  const auto portrait = ui.image("avatar_placeholder")->size(kPortraitSize, kPortraitSize);
  // A radius of half the side, 44 of 88, makes the portrait round.
  portrait->cornerRadius(kPortraitSize / 2)->contentMode(ContentMode::AspectFill);
  const auto name = ui.label("用户");
  const auto notice = noticeCard(portrait, name);
  titledBody(window, "私聊")
      ->addView(notice->addViews({
          remark(ui, "ID " + peer)->lines(1),
          remark(ui, "在手机上打开 Vexa，就能在这里聊天")->margin({.top = 24, .bottom = 12}),
      }));

  // A failed request changes nothing, so the placeholder picture and name remain. The captured
  // refs keep both views alive until the answer comes.
  const auto showPeer = [portrait, name](const HttpOutcome& outcome) {
    if (!outcome.success) return;
    const Value& profile = outcome.answer["data"]["profile"];
    // What is shown now serves as the default, so a profile that lacks a picture or a name leaves
    // that one as it is.
    portrait->image(profile["avatarBgUrl"].text(portrait->image()));
    name->text(profile["name"].text(name->text()));
  };
  // Sent once the card stands, so the screen does not wait for the network.
  window.httpClient(window.phone().settings.extensionHost)
      .post("/vexa/user/profile/info", Map{{"remoteId", peer}}, showPeer);
}

void buildQrScanner(Window& window) {
  const auto& ui = window.ui();
  const auto viewfinder = ui.view()->size(kViewfinderSize, kViewfinderSize)->cornerRadius(24);
  viewfinder->bgColor(theme::kGround)->border(2, theme::kInk);
  viewfinder->addView(ui.image("camera")->size(48, 48)->gravity(Gravity::Center));
  // noticeCard() sets the viewfinder's top margin and centres it, so neither is set here.
  const auto notice = noticeCard(viewfinder, ui.label("这台电脑不能扫码"));
  titledBody(window, "扫一扫")->addView(notice->addView(remark(ui, "请在手机上使用")->marginBottom(12)));
}

}  // namespace vexa::desktop
