/*
 * Keeps a list of subscriptions and hands each posted envelope to those with the same name on an
 * addressed side. Every listener is tied to a scope: it is called through that scope, and `prune`
 * drops it once the scope has ended.
 */
#include "host/navigation/EventBus.h"

namespace vexa {
namespace {

bool reaches(const Value& destinations, EventBus::Side side) {
  if (destinations.isNumber()) return (destinations.whole() & static_cast<int>(side)) != 0;
  // The added bars make only whole names match: "native|lua" becomes "|native|lua|", which
  // contains "|lua|".
  const auto names = "|" + destinations.text() + "|";
  return names.find(side == EventBus::Side::Native ? "|native|" : "|lua|") != names.npos;
}

}  // namespace

void EventBus::listen(const Ref<Scope>& scope, Side side, std::string name, Listener listener) {
  if (scope->alive()) subscriptions_.push_back({scope, side, std::move(name), std::move(listener)});
}

void EventBus::post(std::string_view name, const Map& envelope) {
  if (onPost) onPost(name, envelope);

  // Copied first, since a listener may add others.
  std::vector<Subscription> addressed;
  // A listener added during delivery therefore hears later events only, and `prune` may run
  // meanwhile.
  for (const auto& subscription : subscriptions_) {
    if (subscription.name == name && reaches(envelope["dst_l_evn"], subscription.side)) {
      addressed.push_back(subscription);
    }
  }
  for (const auto& subscription : addressed)
    subscription.scope->run([&] { subscription.listener(envelope); });
}

void EventBus::announce(std::string_view name, const Value& payload) {
  post(name, {{"dst_l_evn", "native|lua"}, {"event_msg", payload}});
}

void EventBus::prune() {
  std::erase_if(subscriptions_,
                [](const Subscription& subscription) { return !subscription.scope->alive(); });
}

}  // namespace vexa
