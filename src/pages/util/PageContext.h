#pragma once

#include <typeindex>

#include "pages/util/Bridges.h"
#include "pages/util/ColorDefine.h"
#include "pages/util/GlobalEvent.h"
#include "pages/util/HttpRequestManager.h"
#include "pages/util/LuaWidgets.h"
#include "pages/util/MetaTableConfig.h"
#include "pages/util/RecordUtils.h"
#include "pages/util/SystemDefine.h"

namespace vexa {

class BaseEntryFile;

// The values of the opening parameter "scene".
inline constexpr std::string_view kSceneRegister = "vexa_register_avatar";
inline constexpr std::string_view kSceneUpdate = "vexa_update_avatar";

// Everything page-wide, for one page: making it is the page's start-up, and its package's row decides how
// each module behaves. The window owns it. Objects of the page refer to it freely, except in their
// destructors.
class PageContext : public SystemDefine, public MetaTableConfig {
 public:
  PageContext(Window& window, const Package& package);

  const Package& package;
  Window& window;
  Phone& phone;
  const Settings& settings;
  const Console& console;
  Preferences& preferences;
  Session& session;
  Analytics& analytics;

  Bridges bridges;
  vexa::GlobalEvent GlobalEvent;
  vexa::RecordUtils RecordUtils;
  vexa::HttpRequestManager HttpRequestManager;
  vexa::LuaWidgets LuaWidgets;
  std::optional<vexa::EventHandler> EventHandler;

  // Whether the page was opened to edit the signed-in user's profile rather than to register one.
  bool IS_UPDATE;

  // The page's one `Module`, made at its first use: from the context, if it takes one.
  template <typename Module>
  Module& load() {
    Ref<void>& module = modules_[typeid(Module)];
    if constexpr (std::is_aggregate_v<Module> || !std::constructible_from<Module, PageContext&>) {
      if (!module) module = std::make_shared<Module>();
    } else {
      if (!module) module = std::make_shared<Module>(*this);
    }
    return *static_cast<Module*>(module.get());
  }

  // An optional facility of the host, or null. The publish package has to import it first.
  template <typename T>
  Ref<T> facility() {
    return std::dynamic_pointer_cast<T>(bridges.read(T::kName));
  }

  // The page entry object; null when it is not a `Page`.
  template <typename Page = BaseEntryFile>
  Ref<Page> page() const {
    return std::dynamic_pointer_cast<Page>(page_);
  }
  void setPage(Ref<BaseEntryFile> page) { page_ = std::move(page); }

  // Open a page file of this package or a full address, and one of the host's screens.
  void openPage(std::string_view target, const Map& param = {},
                Transition transition = Transition::Default) const;
  void openNative(std::string_view action, const Map& param = {},
                  Transition transition = Transition::Default) const;

  // The full address of an endpoint on the extension host.
  std::string extensionUrl(std::string_view path) const;
  // The addresses of a picture and of a clip on the content host, by file name.
  std::string iconUrl(std::string_view file) const;
  std::string animationUrl(std::string_view file) const;

  // In whole seconds since the epoch.
  int64_t now() const;
  void print(std::string_view line) const { console.log(line); }

 private:
  std::map<std::type_index, Ref<void>> modules_;
  Ref<BaseEntryFile> page_;
};

}  // namespace vexa
