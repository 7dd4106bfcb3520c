#include "pages/util/Package.h"

#include <algorithm>

#include <fmt/format.h>

#include "pages/util/Assertion.h"

namespace vexa {
namespace {

using enum Package::NavForm;

constexpr int kSilentErrorCode = 100005;

constexpr Package kPackages[] = {
    {
        .name = "login",
        .bid = "1003649",
        .version = "1.28.0",
        .requests = {.readsOfflineVersion = true, .showsEmptyMessage = false},
        .screen = {.mayKeepBackground = true},
        .views = {.clickProtection = true, .announcesEventFix = true},
        .toolkit = {.logsGotos = true},
        .sharedViews =
            {.navWidget = Plain, .greyBackArrow = true, .compactLike = true, .androidErrorImage = "ic_empty"},
    },
    {
        .name = "schoolsearch",
        .bid = "1003677",
        .version = "1.7.0",
        .channel = "v",
        .startUp = {.eventHandler = false, .blackMenu = false},
    },
    {
        .name = "publish",
        .bid = "1003679",
        .version = "1.16.0",
        .startUp = {.safeImport = false, .importsAnalyticsBridge = true},
        .requests = {.showsEmptyMessage = false, .silentErrorCode = kSilentErrorCode},
        .location = {.logsPosition = true},
        .sharedViews = {.navWidget = Pill, .boldDialogCancel = true, .dropDownOptions = true},
    },
    {
        .name = "setting",
        .bid = "1003695",
        .version = "1.18.0",
        .screen = {.weakRegistry = false},
        .toolkit = {.logsGotos = true},
        .location = {.importsBridgeOnIos = false},
    },
    {
        .name = "notify",
        .bid = "1003698",
        .version = "1.13.0",
        .requests = {.showsEmptyMessage = false},
        .screen = {.weakRegistry = false},
    },
    {
        .name = "Profile",
        .bid = "1003700",
        .version = "1.30.0",
        .startUp = {.blackMenu = false},
        .requests = {.silentErrorCode = kSilentErrorCode, .checksParameters = false},
        .screen = {.androidBars = true,
                   .androidHeightAddsStatusBar = true,
                   .windowWidth = true,
                   .windowHeight = true},
        .views = {.avatarImageHost = true, .playerPlay = true},
        .toolkit = {.profileForm = true},
        .sharedViews = {.fullPageError = true},
    },
    {
        .name = "feeddetail",
        .bid = "1003704",
        .version = "1.9.2",
        .startUp = {.locales = false, .eventHandler = false, .blackMenu = false},
        .requests = {.onExtensionHost = true, .silentErrorCode = kSilentErrorCode},
        .screen = {.androidBars = true, .windowWidth = true, .disableView = true},
        .sharedViews = {.navWidget = White, .earlierSignUp = true},
    },
    {
        .name = "matchcard",
        .bid = "1003778",
        .version = "1.13.0",
        .startUp = {.blackMenu = false, .importsAnalyticsBridge = true},
        .requests = {.showsEmptyMessage = false},
        .screen = {.windowWidth = true, .windowHeight = true},
        .views = {.announcesEventFix = true},
        .sharedViews = {.navWidget = Low, .scrollingTags = true},
    },
    {
        .name = "avatar",
        .bid = "1003878",
        .version = "1.2.0",
        .requests = {.showsEmptyMessage = false},
        .screen = {.windowWidth = true, .windowHeight = true},
        .toolkit = {.profileForm = true},
    },
};

}  // namespace

std::span<const Package> Package::all() {
  return kPackages;
}

const Package& Package::named(std::string_view name) {
  const auto* found = std::ranges::find(kPackages, name, &Package::name);
  ensure(found != std::end(kPackages), fmt::format("no package is named {}", name));
  return *found;
}

}  // namespace vexa
