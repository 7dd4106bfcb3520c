/*
 * Checks the address before building anything, then shows it on a card whose button passes it to
 * the desktop's browser.
 */
#include "desktop/screens/WebContainer.h"

#include "host/services/Url.h"

namespace vexa::desktop {

void WebContainer::build() {
  // Returns before any view is made; closing without a transition keeps the empty page from
  // showing.
  if (!isWebUrl(url_)) {
    window_.phone().console.log("the web container opens http(s) addresses only");
    return window_.close(Transition::None);
  }

  const auto& ui = window_.ui();
  titledBody(window_, "网页")
      ->addView(card(ui)->addViews({
          ui.image("host_web")->size(72, 72)->marginTop(20)->gravity(Gravity::CenterX),
          ui.label("这是一个网页")->font(theme::kStrong, 18)->marginTop(20)->gravity(Gravity::CenterX),
          remark(ui, url_)->lines(10)->marginTop(10),
          mainButton(ui, "在浏览器中打开")->marginTop(32)->onClick(bound([this] { openInBrowser(); })),
      }));
}

void WebContainer::openInBrowser() {
  // Without a Browser among the facilities the button does nothing.
  if (const auto browser = window_.phone().facilities.find<Browser>()) browser->open(url_);
}

}  // namespace vexa::desktop
