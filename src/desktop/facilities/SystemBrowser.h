/*
 * Passes an address to the desktop, which opens it in the user's default browser.
 */
#pragma once

#include <QDesktopServices>
#include <QUrl>

#include "desktop/screens/Browser.h"

namespace vexa::desktop {

class SystemBrowser : public Browser {
 public:
  void open(const std::string& webUrl) override { QDesktopServices::openUrl(QString::fromStdString(webUrl)); }
};

}  // namespace vexa::desktop
