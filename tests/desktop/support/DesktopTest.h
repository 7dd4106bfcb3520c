/*
 * Gives each test its own QGuiApplication and temporary folder; Qt keeps referring to argc_ and
 * argv_, so they are declared before the application and outlive it.
 */
#pragma once

#include <QGuiApplication>
#include <QTemporaryDir>
#include <filesystem>

#include <gmock/gmock.h>

#include "support/drive/HeadlessApp.h"

namespace vexa::desktop {

// Qt without a display, and a temporary folder.
class DesktopTest : public testing::Test {
 private:
  // Called while application_ is being initialised, so the platform is chosen before
  // QGuiApplication's constructor runs.
  static int& offscreen(int& argc) {
    test::useOffscreenPlatform();
    return argc;
  }

  int argc_ = 1;
  char name_[5] = "test";
  char* argv_[2] = {name_, nullptr};
  QGuiApplication application_{offscreen(argc_), argv_};
  QTemporaryDir temporary_;

 protected:
  const std::filesystem::path folder = std::filesystem::canonical(temporary_.path().toStdString());
};

}  // namespace vexa::desktop
