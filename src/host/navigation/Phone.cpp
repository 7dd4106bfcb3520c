#include "host/navigation/Phone.h"

#include "host/ui/TextField.h"

namespace vexa {
namespace {

// Layout may put something off in turn, such as a list that asks for more rows.
constexpr int kSettlingRounds = 16;

}  // namespace

Phone::Phone(Device device, Settings settings, Clock& clock, Graphics& graphics, Services services)
    : device(device),
      settings(std::move(settings)),
      services(std::move(services)),
      clock(clock),
      scope(std::make_shared<Scope>(clock, console)),
      screen(this->device, graphics, scope),
      touch(screen),
      navigator(*this),
      overlays(screen) {}

Phone::~Phone() {
  screen.onInvalidate = nullptr;
  navigator.dismissFrom(0, Transition::None);
  scope->end();
  events.prune();
}

void Phone::settle() {
  for (int round = 0; round < kSettlingRounds; ++round) {
    clock.advance(0);
    screen.layOut();
    if (const auto field = screen.focusedField(); field && !field->isOnScreen()) screen.focus(nullptr);
    if (clock.untilNextTick() != 0.0) return;
  }
}

}  // namespace vexa
