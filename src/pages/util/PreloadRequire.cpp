/*
 * Connects a package's page files to the host's registry. Opening a registered file runs its entry
 * in a new `PageContext`, which the window's scope keeps alive.
 */
#include "pages/util/PreloadRequire.h"

namespace vexa {

Ref<PageContext> PreloadRequire(Window& window, const Package& package) {
  return std::make_shared<PageContext>(window, package);
}

PageFiles::PageFiles(Registry& registry, std::string_view package)
    : package_(Package::named(package)), registered_(registry.packages[std::string(package)]) {
  registered_.bid = package_.bid;
  registered_.version = package_.version;
  registered_.channel = package_.channel;
}

PageFiles& PageFiles::add(std::string file, std::function<void(PageContext&)> entry) {
  // Captures the package and not `this`, because the `PageFiles` object may be a temporary that is
  // gone when a window opens.
  return addBare(std::move(file),
                 [&package = package_, entry = std::move(entry)](Window& window) -> Ref<void> {
                   auto context = PreloadRequire(window, package);
                   // Until the window has the context: an entry that fails must not leave it with callbacks
                   // into nothing.
                   window.scope().atEnd([context] {});
                   entry(*context);
                   return context;
                 });
}

PageFiles& PageFiles::addBare(std::string file, Registry::Entry entry) {
  // Registering a file name again replaces its earlier entry.
  registered_.files.insert_or_assign(std::move(file), std::move(entry));
  return *this;
}

}  // namespace vexa
