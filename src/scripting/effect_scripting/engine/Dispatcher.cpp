#include "scripting/effect_scripting/engine/Dispatcher.h"

#include <exception>
#include <stdexcept>

namespace vexa::effects {

void Listener::deliver(const Event& event) const {
  const auto found = handlers_.find(event.name);
  if (found == handlers_.end()) return;
  const auto handler = found->second;  // It may replace itself.
  handler(event);
}

void Dispatcher::add(Shared<Listener> listener, Target target) {
  if (!has(listener)) registrations_.push_back({std::move(listener), std::move(target)});
}

void Dispatcher::remove(const Shared<Listener>& listener) {
  std::erase_if(registrations_, [&](const auto& entry) { return entry.listener == listener; });
}

void Dispatcher::removeAllOf(const Target& target) {
  if (target) std::erase_if(registrations_, [&](const auto& entry) { return entry.target == target; });
}

void Dispatcher::dispatch(const Event& event) {
  if (dispatching_) throw std::logic_error("an event is already being dispatched");
  const auto atStart = registrations_;
  std::exception_ptr failure;
  dispatching_ = true;
  for (const auto& entry : atStart) {
    try {
      if (has(entry.listener)) entry.listener->deliver(event);
    } catch (const std::exception&) {
      if (!failure) failure = std::current_exception();
    }
  }
  dispatching_ = false;
  if (failure) std::rethrow_exception(failure);
}

bool Dispatcher::has(const Shared<Listener>& listener) const {
  return std::ranges::find(registrations_, listener, &Registration::listener) != registrations_.end();
}

}  // namespace vexa::effects
