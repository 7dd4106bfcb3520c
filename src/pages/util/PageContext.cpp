#include "pages/util/PageContext.h"

#include <fmt/format.h>

namespace vexa {

PageContext::PageContext(Window& window, const Package& package)
    : SystemDefine(window, package),
      MetaTableConfig(window, package),
      package(package),
      window(window),
      phone(window.phone()),
      settings(phone.settings),
      console(phone.console),
      preferences(phone.services.preferences),
      session(phone.services.session),
      analytics(phone.services.analytics),
      bridges(phone, package),
      GlobalEvent(*this),
      RecordUtils(*this),
      HttpRequestManager(*this),
      LuaWidgets(*this),
      IS_UPDATE(LuaWidgets.vexaParamWithKey("scene") == kSceneUpdate) {
  if (package.startUp.eventHandler) EventHandler.emplace(*this);
}

void PageContext::openPage(std::string_view target, const Map& param, Transition transition) const {
  window.open(LuaWidgets.gotoLuaString(target, param), transition);
}

void PageContext::openNative(std::string_view action, const Map& param, Transition transition) const {
  window.open(LuaWidgets.gotoNativeString(action, param), transition);
}

std::string PageContext::extensionUrl(std::string_view path) const {
  return fmt::format("{}{}{}", settings.extensionHost, path.starts_with('/') ? "" : "/", path);
}

std::string PageContext::iconUrl(std::string_view file) const {
  return fmt::format("{}/icons/{}", settings.contentHost, file);
}

std::string PageContext::animationUrl(std::string_view file) const {
  return fmt::format("{}/animations/{}", settings.contentHost, file);
}

int64_t PageContext::now() const {
  return static_cast<int64_t>(phone.clock.epochSeconds());
}

}  // namespace vexa
