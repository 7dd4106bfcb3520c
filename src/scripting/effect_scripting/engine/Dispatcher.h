#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "scripting/effect_scripting/engine/Object.h"
#include "scripting/effect_scripting/math/Vector.h"

namespace vexa::effects {

constexpr const char* kTickEvent = "onTick";
constexpr const char* kClickEvent = "onGestureClick";

struct Event {
  std::string name;
  Shared<Object> sender;
  std::optional<Vector2> point;  // of a gesture
};

// At most one handler for each event name.
class Listener : public Object {
 public:
  using Handler = std::function<void(const Event&)>;

  void registerHandler(const std::string& name, Handler handler) { handlers_[name] = std::move(handler); }
  void deliver(const Event& event) const;

 private:
  std::map<std::string, Handler> handlers_;
};

class DataListener : public Listener {};
class GestureListener : public Listener {};

// The owner on whose behalf a listener was added. Only its address matters.
using Target = Shared<const void>;

class Dispatcher : public Object {
 public:
  // A listener that is already there is not added again.
  void add(Shared<Listener> listener, Target target);
  void remove(const Shared<Listener>& listener);
  void removeAllOf(const Target& target);

  // Serves the listeners in the order they were added; not those that a handler adds or has removed. A
  // handler that throws does not keep the event from the others: the first failure is thrown afterwards.
  // A handler cannot dispatch in its turn; that throws std::logic_error.
  void dispatch(const Event& event);

 private:
  struct Registration {
    Shared<Listener> listener;
    Target target;
  };

  bool has(const Shared<Listener>& listener) const;

  std::vector<Registration> registrations_;
  bool dispatching_ = false;
};

}  // namespace vexa::effects
