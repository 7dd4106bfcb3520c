#pragma once

#include "host/navigation/Registry.h"
#include "host/runtime/Scope.h"
#include "host/ui/View.h"

namespace vexa {

class Phone;

// The animation kinds, by the numbers that callers know them by. The default suits the presentation: a page
// slides in from the right, a dialog fades, a sheet rises.
enum class Transition { Default = 0, None = 1, LeftToRight = 2, RightToLeft = 3 };

// The page stack. Every change waits for the end of the current turn, so a page may close itself and carry
// on. What cannot be opened is logged and opens nothing.
class Navigator {
 public:
  explicit Navigator(Phone& phone);
  Navigator(const Navigator&) = delete;

  // `replaced` closes once the new page has opened.
  void open(std::string_view gotoString, Transition transition = Transition::Default,
            std::weak_ptr<Window> replaced = {});
  void close(std::weak_ptr<Window> window, Transition transition = Transition::Default);
  // A page is named by its file, its address, or a host screen's name; the topmost of that name counts.
  void closeAbove(std::string name, Transition transition = Transition::Default);
  void remove(std::string name);
  void closeAll();
  // The system's back action: an alert goes first, then the top page, unless it is the only one.
  void back();

  // The goto string of "PACKAGE/FILE[?QUERY]" or of a full page address.
  std::string gotoPage(std::string_view page, const Map& parameters = {}) const;
  // Whether the registry has what a goto string names; building it may still fail.
  bool knows(std::string_view gotoString) const;

  // From the bottom.
  std::vector<Ref<Window>> stack() const;
  Ref<Window> top() const;

  // Sees every goto string that is handed in.
  std::function<void(std::string_view gotoString)> onGoto;

 private:
  friend class Phone;
  friend class Window;

  struct Card {
    Ref<Window> window;
    Presentation presentation;
    // What stands in the view tree: the window's view, with the sheet around it if it has one.
    Ref<View> view;
    // The part of it that slides.
    Ref<View> body;
    // Fully in place, so that it hides what lies under it.
    bool arrived = false;
  };

  struct Started {
    Ref<Window> window;
    Presentation presentation = Presentation::Page;
  };

  // Makes the window and builds the page in it; no window when that fails.
  Started start(std::string_view gotoString);
  void push(const Started& started, Transition transition, const std::weak_ptr<Window>& replaced);
  Card makeCard(const Started& started);
  // Ends the page at once. Its picture stays for the transition, or without one for `lingering` seconds.
  void dismiss(size_t index, Transition transition, double lingering = 0);
  // Dismisses the pages from this place up; only the top one is seen to leave.
  void dismissFrom(size_t index, Transition transition);
  void updateVisibility();
  void later(Action change);
  std::optional<size_t> find(const std::weak_ptr<Window>& window) const;
  std::optional<size_t> topmostNamed(std::string_view name) const;

  Phone& phone_;
  Ref<View> layer_;
  std::vector<Card> cards_;
};

}  // namespace vexa
