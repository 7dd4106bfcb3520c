#pragma once

#include "desktop/screens/Scaffold.h"

namespace vexa::desktop {

// The desktop's own browser.
class Browser : public Facility {
 public:
  static constexpr std::string_view kName = "Browser";
  virtual void open(const std::string& webUrl) = 0;
};

// Stands in for the host's web view: shows the address under "url" and offers to open it in the browser.
// For anything but an http(s) address it closes before it is seen.
class WebContainer : public Bindable {
 public:
  explicit WebContainer(Window& window) : window_(window), url_(window.extras()["url"].text()) {}
  void build();

 private:
  void openInBrowser();

  Window& window_;
  std::string url_;
};

}  // namespace vexa::desktop
