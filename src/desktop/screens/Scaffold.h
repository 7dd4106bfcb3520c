#pragma once

#include "desktop/screens/Theme.h"
#include "host/navigation/Phone.h"
#include "host/navigation/Window.h"

// What the host's own screens are built from.
namespace vexa::desktop {

Action closing(Window& window);

// Lies under the status bar. Its arrow closes the window; an empty picture name leaves it out.
Ref<View> titleBar(Window& window, const Ref<Label>& title, std::string_view arrowPicture);
// Fills the window with a title bar over a body, and gives the body.
Ref<LinearLayout> titledBody(Window& window, std::string_view title);
// For a step that cannot be left backwards: no arrow, and the system's back action does nothing.
Ref<LinearLayout> titledBodyWithoutBack(Window& window, std::string_view title);

// A white rounded column, as wide as its parent but for the gutters.
Ref<LinearLayout> card(const Ui& ui);
// Black, and as wide as its parent.
Ref<Label> mainButton(const Ui& ui, std::string_view text);
// Grey, centred, on as many lines as it needs.
Ref<Label> remark(const Ui& ui, std::string_view text);

// Takes the room that a body has left, and scrolls these within it.
Ref<View> scrollingColumn(const Ui& ui, std::initializer_list<Child> content);
// What a stand-in shows in place of the real thing: a picture over a headline. More may be added below.
Ref<LinearLayout> noticeCard(const Ref<View>& picture, const Ref<Label>& headline);

// The registry entry of a screen class: one made from its window, with a `build()` that may use `bound`.
template <typename ScreenClass>
Registry::Entry entryOf() {
  return [](Window& window) {
    const auto screen = std::make_shared<ScreenClass>(window);
    screen->build();
    return screen;
  };
}

// That of a screen with no state of its own.
Registry::Entry entryOf(void (*build)(Window&));

}  // namespace vexa::desktop
