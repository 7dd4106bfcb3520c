#pragma once

#include "host/navigation/Phone.h"
#include "pages/util/Package.h"

namespace vexa {

// The host's facilities that one page has imported, by name.
class Bridges {
 public:
  // Services that every host has; importing one only defines its name.
  static constexpr std::string_view kAnalyticsUpload = "AnalyticsUpload";
  static constexpr std::string_view kLocation = "Location";

  Bridges(Phone& phone, const Package& package);

  // Does nothing on a host without an import. A name that the host does not know is ignored where the package
  // has the safe import, and is a wrong call elsewhere.
  void import(std::string_view name);
  bool isImported(std::string_view name) const { return imported_.contains(name); }
  // Null when the name is undefined. A package with the safe import first tries to import it, at every read.
  Ref<Facility> read(std::string_view name);

 private:
  Phone& phone_;
  bool safe_;
  std::map<std::string, Ref<Facility>, std::less<>> imported_;
};

}  // namespace vexa
