#pragma once

#include "desktop/screens/Theme.h"
#include "host/navigation/Phone.h"
#include "host/navigation/Window.h"

// What the host's own screens are built from.
namespace vexa::desktop {

// Fills the window with a title bar over a body, and gives the body. Without a back action, the bar's arrow
// closes the window.
Ref<LinearLayout> titledBody(Window& window, std::string_view title, Action back = {});
// For a step that cannot be left backwards: no arrow, and the system's back action does nothing.
Ref<LinearLayout> titledBodyWithoutBack(Window& window, std::string_view title);

// A white rounded column, as wide as its parent but for the gutters.
Ref<LinearLayout> card(const Ui& ui);
// Black, and as wide as its parent.
Ref<Label> mainButton(const Ui& ui, std::string_view text);
// Grey, centred, on as many lines as it needs.
Ref<Label> remark(const Ui& ui, std::string_view text);

struct Choice {
  std::string text;
  Action action;
};

// A sheet at the bottom of the window. It goes away with a choice, with "取消" or with a tap beside it.
void showChoices(Window& window, std::string_view title, const std::vector<Choice>& choices,
                 Action cancelled = {});

// The registry entry of a screen class: one made from its window, with a `build()` that may use `bound`.
template <typename ScreenClass>
Registry::Entry entryOf() {
  return [](Window& window) {
    const auto screen = std::make_shared<ScreenClass>(window);
    screen->build();
    return screen;
  };
}

}  // namespace vexa::desktop
