#pragma once

#include <map>
#include <string>

#include "host/navigation/Goto.h"
#include "host/runtime/Bound.h"

namespace vexa {

class Window;

enum class Presentation {
  // Covers the screen.
  Page,
  // Lies over its opener, which stays visible; it draws its own backdrop.
  Dialog,
  // Fills the host's sheet over the lower part of the screen.
  HalfSheet,
  // Replaces the whole stack.
  Root,
};

// Everything that the navigator can open.
class Registry {
 public:
  // Builds a page in its window, and gives what the window is to keep alive.
  using Entry = std::function<Ref<void>(Window&)>;

  struct Package {
    std::string bid;
    std::string version;
    std::map<std::string, Entry, std::less<>> files;
    // The folder between the package's name and "/1.x/sources/" in its addresses.
    std::string channel = "v-";
  };

  // One of the host's own screens. The goto string's parameters are its window's extras.
  struct HostScreen {
    // What it is called in the page stack.
    std::string name;
    Entry entry;
    Presentation presentation = Presentation::Page;
  };

  std::map<std::string, Package, std::less<>> packages;
  // By action name.
  std::map<std::string, HostScreen, std::less<>> screens;

  // The full address, with its "bid", of "PACKAGE/FILE[?QUERY]"; any other text comes back as it is.
  std::string addressOf(std::string_view pageHost, std::string_view page) const;
};

}  // namespace vexa
