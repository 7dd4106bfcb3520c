#pragma once

#include "pages/util/BaseEntryFile.h"

namespace vexa {

// Start-up: builds the context in which a page of this package runs. The window has to keep it.
Ref<PageContext> PreloadRequire(Window& window, const Package& package);

// Makes the page entry object in a context, and puts its root view into the window.
template <std::derived_from<BaseEntryFile> Page>
Ref<Page> startPage(PageContext& context) {
  auto page = BaseClass::allocate<Page>(context);
  context.setPage(page);
  page->autoInit();
  page->finishMaking();
  if (page->contentView && !page->contentView->parent()) context.window.view()->insertView(page, 0);
  return page;
}

// Registers a package's page files with the host:
//
//   PageFiles(registry, "login").add<ModifySignPage>("ModifySignPage.lua");
class PageFiles {
 public:
  PageFiles(Registry& registry, std::string_view package);

  template <std::derived_from<BaseEntryFile> Page>
  PageFiles& add(std::string file) {
    return add(std::move(file), startPage<Page>);
  }
  // For an entry that chooses its page: `entry` runs after start-up.
  PageFiles& add(std::string file, std::function<void(PageContext&)> entry);
  // For a page that uses none of the framework.
  PageFiles& addBare(std::string file, Registry::Entry entry);

 private:
  const Package& package_;
  Registry::Package& registered_;
};

}  // namespace vexa
