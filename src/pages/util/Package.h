#pragma once

#include <span>
#include <string_view>

namespace vexa {

// One row of the package table: everything in which the framework behaves differently for a page package.
struct Package {
  // What start-up loads besides the modules that every package has.
  struct StartUp {
    bool locales = true;
    bool eventHandler = true;
    bool blackMenu = true;
    // The protected `import`, and the import of an undefined name when it is read.
    bool safeImport = true;
    bool importsAnalyticsBridge = false;
  };

  struct Requests {
    bool onExtensionHost = false;
    // The window extra "offlineVersionName" stands in for a missing package version.
    bool readsOfflineVersion = false;
    bool showsEmptyMessage = true;
    // The error code that never shows a toast; 0 for none.
    int silentErrorCode = 0;
    // Parameters of a wrong kind stop the caller, and only a request with parameters that may go to the
    // network shows a toast.
    bool checksParameters = true;
  };

  struct Screen {
    // The page background stays as it is where the host asks for that.
    bool mayKeepBackground = false;
    // On Android: the default status-bar style, a navigation bar of 44, no status bar before version 21.
    bool androidBars = false;
    bool androidHeightAddsStatusBar = false;
    bool windowWidth = false;
    bool windowHeight = false;
    bool weakRegistry = true;
    bool disableView = false;
  };

  struct Views {
    bool clickProtection = false;
    // Image ids name pictures of the avatar host rather than of the album.
    bool avatarImageHost = false;
    bool playerPlay = false;
    bool announcesEventFix = false;
  };

  struct Toolkit {
    // Parameters fall back to the window's extras, sibling addresses carry "bid" alone, and there is no
    // remote log.
    bool profileForm = false;
    bool logsGotos = false;
  };

  struct Location {
    bool importsBridgeOnIos = true;
    bool logsPosition = false;
  };

  enum class NavForm { Plain, Pill, Titled, White, Low };

  struct SharedViews {
    NavForm navWidget = NavForm::Titled;
    bool greyBackArrow = false;
    bool fullPageError = false;
    bool boldDialogCancel = false;
    // The option card in its form `SitePopView`.
    bool dropDownOptions = false;
    bool scrollingTags = false;
    // The counter and the like button in their small form, which takes skins.
    bool compactLike = false;
    std::string_view androidErrorImage = "ic_empty_vexa";
    // The sex tiles, their dialog and the logo as the earlier sign-up flow had them.
    bool earlierSignUp = false;
  };

  std::string_view name;
  std::string_view bid;
  std::string_view version;
  // The folder between the package's name and "/1.x/sources/" in its addresses.
  std::string_view channel = "v-";
  StartUp startUp;
  Requests requests;
  Screen screen;
  Views views;
  Toolkit toolkit;
  Location location;
  SharedViews sharedViews;

  static std::span<const Package> all();
  // By folder name; an unknown one is a wrong call.
  static const Package& named(std::string_view name);
};

}  // namespace vexa
