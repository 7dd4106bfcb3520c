#pragma once

#include <set>

#include "host/ui/Screen.h"

namespace vexa {

struct Alert {
  std::string title;
  std::string message;
  // Two stand side by side, more are stacked; the last is the emphasised one.
  std::vector<std::string> buttons;
  // Gets the chosen button's place, counted from 1.
  std::function<void(int place)> onChoice;
};

// What floats above every page: alerts, the modal loading indicator and the toast.
class Overlays {
 public:
  struct Toast {
    std::string text;
    double seconds = 2;
    // 1 shows in the middle of the screen, 2 near its top.
    int style = 1;
  };

  explicit Overlays(Screen& screen);
  Overlays(const Overlays&) = delete;

  // Replaces the toast that is showing. It outlasts the page that asked for it.
  void toast(const Toast& toast);
  std::function<void(const Toast&)> onToast;

  // The indicator blocks all touches while any page wants it.
  void setLoading(const Scope& owner, bool loading);
  bool isLoading() const { return !loadingFor_.empty(); }

  void alert(const Ui& owner, Alert alert);
  bool showsAlert(std::string_view message) const;
  // Closes the top alert without a choice; false when there is none.
  bool dismissAlert();
  // Takes away the alerts and the indicator of a page that has ended.
  void forget(const Scope& owner);

 private:
  Screen& screen_;
  Ref<View> alerts_;
  Ref<View> loading_;
  Ref<Label> toast_;
  Timer toastEnd_;
  std::set<const Scope*> loadingFor_;
};

}  // namespace vexa
