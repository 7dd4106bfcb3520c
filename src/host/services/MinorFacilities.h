#pragma once

#include "host/services/Facilities.h"

// Optional facilities of one or two operations, which the page framework uses where a host offers them.
namespace vexa {

class Haptics : public Facility {
 public:
  static constexpr std::string_view kName = "NoticeManager";
  virtual void shake(int level) = 0;
};

// Sends the statistics that the host has collected so far.
class LogUpload : public Facility {
 public:
  static constexpr std::string_view kName = "LogUpload";
  virtual void upload() = 0;
};

// Whether the feed is being browsed without an account.
class GuestMode : public Facility {
 public:
  static constexpr std::string_view kName = "GuestMode";
  virtual bool isGuest() const = 0;
};

// The host's own destinations of global events, as bits.
struct EventDestinations : Facility {
  static constexpr std::string_view kName = "Locales";
  int native = 1;
  int lua = 2;
};

}  // namespace vexa
