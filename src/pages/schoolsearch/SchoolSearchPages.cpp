#include "pages/schoolsearch/SchoolSearchPages.h"

#include "pages/schoolsearch/search/SearchSchoolPage.h"
#include "pages/util/PreloadRequire.h"

namespace vexa {
namespace {

const dral::Module indexDral{"index.dral", "", "", {{"main_0", 9}}};

// What the window keeps: the page, and the runtime that has to outlive it.
struct Running {
  explicit Running(const Console& console) : dvm(console) {}
  dral::DVM dvm;
  Ref<schoolsearch::SearchSchoolPage> page;
};

Ref<void> main_0(Window& window) {
  const auto running = std::make_shared<Running>(window.scope().console());
  const auto frame = running->dvm.enter(indexDral, "main_0");
  running->page = running->dvm.create<schoolsearch::SearchSchoolPage>()->init_0(window);
  running->page->build_0();
  return running;
}

}  // namespace

void registerSchoolSearchPages(Registry& registry) {
  PageFiles(registry, "schoolsearch").addBare("indexDral.lua", main_0);
}

}  // namespace vexa
