#include "pages/schoolsearch/SchoolSearchPages.h"

#include "pages/util/PreloadRequire.h"

namespace vexa {

void registerSchoolSearchPages(Registry& registry) {
  PageFiles files(registry, "schoolsearch");
}

}  // namespace vexa
