#pragma once

#include "host/navigation/EventBus.h"
#include "host/navigation/Navigator.h"
#include "host/services/Http.h"
#include "host/ui/Overlays.h"
#include "host/ui/Ui.h"

namespace vexa {

class Phone;
class Scroller;

enum class StatusBarStyle { Dark, Light };

// What a page gets from the host: its root view, the values it was opened with, its life cycle, and the
// host's operations in its own name. Whatever is started through it ends with it.
class Window : public Bindable {
 public:
  struct Identity {
    // "PACKAGE/FILE", or a host screen's name.
    std::string name;
    Map extras;
    // Empty for a host screen.
    std::string packageVersion;
    EventBus::Side side = EventBus::Side::Pages;
  };

  Window(Phone& phone, Identity identity);
  ~Window() override;

  Phone& phone() const { return phone_; }
  Scope& scope() const { return *scope_; }
  const Ui& ui() const { return ui_; }
  // Fills the screen, status bar included, or the half sheet.
  const Ref<View>& view() const { return view_; }
  void addView(Child child) { view_->addView(std::move(child)); }

  const std::string& name() const { return identity_.name; }
  // A page's are "vexa_lua_params", "urlParams", "LuaSource", "url", "bid" and its version's names.
  const Map& extras() const { return identity_.extras; }
  const std::string& packageVersion() const { return identity_.packageVersion; }

  // The colour of the status bar's text while this page is on top.
  void setStatusBarStyle(StatusBarStyle style);
  StatusBarStyle statusBarStyle() const;

  // Each event has one registration, which replaces the one before; false on a host that lacks the event.
  // A page under a dialog or a sheet has not disappeared.
  bool onAppear(Action listener);
  bool onDisappear(Action listener);
  bool onDestroy(Action listener);
  void onKeyboard(std::function<void(bool showing, double height)> listener);
  // Replaces what the system's back action does while this page is on top.
  void onBack(Action listener);
  bool isVisible() const { return visible_; }

  void open(std::string_view gotoString, Transition transition = Transition::Default);
  void openAndCloseSelf(std::string_view gotoString, Transition transition = Transition::Default);
  void close(Transition transition = Transition::Default);
  // In a half sheet: pulling this list down from its top closes the sheet.
  void bridgeScroll(Scroller& list);

  void listen(std::string name, EventBus::Listener listener);
  HttpClient httpClient(std::string baseUrl) const;

  void alert(Alert alert);
  void showLoading();
  void hideLoading();

  // Starts a page inside this one, as a tab; the caller places its `view()`. Null when it cannot be opened.
  // It cannot close itself: `leave` runs instead.
  Ref<Window> embed(std::string_view gotoString, Action leave = {});
  // The one embedded page that appears and disappears with this one, or none.
  void showEmbedded(const Ref<Window>& window);

 private:
  friend class Navigator;
  void setVisible(bool visible);
  void keyboardChanged(const Stage* stage, bool showing);
  void destroy();

  Phone& phone_;
  Identity identity_;
  Ref<Scope> scope_;
  Ui ui_;
  Ref<void> page_;
  Ref<View> view_;
  StatusBarStyle statusBarStyle_ = StatusBarStyle::Dark;
  bool visible_ = false;

  Action onAppear_;
  Action onDisappear_;
  Action onDestroy_;
  Action onBack_;
  Action leave_;
  std::function<void(bool, double)> onKeyboard_;

  std::vector<Ref<Window>> embedded_;
  Ref<Window> shownEmbedded_;
};

}  // namespace vexa
