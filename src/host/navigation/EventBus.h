#pragma once

#include <string>
#include <vector>

#include "host/runtime/Scope.h"
#include "host/value/Value.h"

namespace vexa {

// Named events between the pages of all packages and the host's own screens. Each travels in the envelope
// {"dst_l_evn": destinations joined by "|", "event_msg": payload}.
class EventBus {
 public:
  using Listener = std::function<void(const Map& envelope)>;

  // Also the bits of a destination that is given as a number.
  enum class Side { Native = 1, Pages = 2 };

  // Hears the events addressed to its side until the scope ends.
  void listen(const Ref<Scope>& scope, Side side, std::string name, Listener listener);
  // Delivers at once, in the order of listening.
  void post(std::string_view name, const Map& envelope);
  // For the host: posts to both sides.
  void announce(std::string_view name, const Value& payload = Map());
  // Drops the listeners of scopes that have ended.
  void prune();

  // Sees every event.
  std::function<void(std::string_view name, const Map& envelope)> onPost;

 private:
  struct Subscription {
    Ref<Scope> scope;
    Side side;
    std::string name;
    Listener listener;
  };

  std::vector<Subscription> subscriptions_;
};

}  // namespace vexa
