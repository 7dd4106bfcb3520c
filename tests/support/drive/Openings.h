#pragma once

#include "support/drive/HeadlessApp.h"

namespace vexa::test {

struct Opening {
  // "PACKAGE/FILE[?QUERY]"
  std::string page;
  Map parameters;
};

// Every registered page, as "PACKAGE/FILE".
std::vector<std::string> allPageFiles();

// How a page's opener would open it for the local API's known user, so that it has something to show.
Opening openingOf(const std::string& pageFile, HeadlessApp& app);

}  // namespace vexa::test
