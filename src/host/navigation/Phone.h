#pragma once

#include "host/navigation/EventBus.h"
#include "host/navigation/Navigator.h"
#include "host/services/Facilities.h"
#include "host/services/Services.h"
#include "host/services/Settings.h"
#include "host/ui/Overlays.h"
#include "host/ui/Touch.h"

namespace vexa {

// Everything portable about a host, put together. A host gives it services and graphics, fills `registry`
// and `facilities`, then feeds it touches and time and paints its screen. All of it runs on one thread.
class Phone {
 public:
  // The clock, the graphics and the services outlive the phone.
  Phone(Device device, Settings settings, Clock& clock, Graphics& graphics, Services services);
  Phone(const Phone&) = delete;
  // Destroys the pages that are still open.
  ~Phone();

  // Ends the current turn: carries out what was put off, and lays out, until nothing more is due.
  void settle();

  Device device;
  Settings settings;
  Services services;
  Clock& clock;
  Console console;
  // The host's own timers; it lasts as long as the phone.
  const Ref<Scope> scope;
  Facilities facilities;
  Registry registry;
  EventBus events;
  Screen screen;
  Touch touch;
  Navigator navigator;
  Overlays overlays;
};

}  // namespace vexa
