/*
 * Holds what the flow's pages share: the bar, the audio object and the means to close earlier
 * pages from a later one. Closing works in two ways: on Android each page listens for an event and
 * closes itself, while elsewhere the navigator removes pages by address.
 */
#include "pages/Profile/talking/TalkingFlow.h"

#include "pages/view/NavigatorView.h"

namespace vexa::profile {
namespace {

constexpr auto kCloseFlowEvent = "CLOSE_PAGE_AVTAR_RECORD";
// Puts the arrow where the introduction's bar has it.
constexpr double kBackItemInset = 10;

}  // namespace

Child talkingBar(PageContext& context) {
  const auto bar = make<NavigatorView>(context, kTalkingTitle, true);
  bar->leftItem->marginLeft(kBackItemInset);
  bar->contentView->marginBottom(kGapUnderBar);
  return bar;
}

Ref<AudioObject> makeAudioObject(PageContext& context) {
  const auto audio = context.facility<Audio>();
  return audio ? audio->makeObject(context.window.scope()) : nullptr;
}

std::string ownAddress(const PageContext& context) {
  const auto& toolkit = context.LuaWidgets;
  // Prefers the "url" parameter and falls back to "LuaSource" when it has no text.
  return toolkit.vexaParamWithKey("url").text(toolkit.vexaParamWithKey("LuaSource").text());
}

void closeWithFlow(PageContext& context) {
  if (!context.IS_ANDROID) return;
  Window& window = context.window;
  context.GlobalEvent.addListener(kCloseFlowEvent,
                                  window.bound([&window](const Value&) { window.close(Transition::None); }));
}

void closeFlow(PageContext& context, const std::vector<std::string>& addresses) {
  // Reaches only the pages that have called closeWithFlow; the addresses are not used on this
  // path.
  if (context.IS_ANDROID) return context.GlobalEvent.post(kCloseFlowEvent);
  for (const auto& address : addresses) {
    // An address is empty when that page was not part of the way here, for example when the user
    // skipped the introduction.
    if (!address.empty()) context.phone.navigator.remove(address);
  }
}

}  // namespace vexa::profile
