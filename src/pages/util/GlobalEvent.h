#pragma once

#include <functional>

#include "host/value/Value.h"

namespace vexa {

class PageContext;

// The environments that an event can be addressed to.
struct Locales {
  static constexpr std::string_view NATIVE = "native";
  static constexpr std::string_view LUA = "lua";
  static constexpr std::string_view WEEX = "weex";
  static constexpr std::string_view ZQ = "zq";
};

// A page's side of the host's event bus. Events travel as {"dst_l_evn": destinations, "event_msg": payload}.
class GlobalEvent {
 public:
  explicit GlobalEvent(PageContext& context) : context_(context) {}

  // To the package's usual destinations: the host and the pages.
  void post(std::string_view name, const Map& payload = {}) const;
  // A plain table is converted, and nothing becomes an empty map.
  template <std::convertible_to<Value> Payload>
  void post(std::string_view name, const Payload& payload) const {
    send(usualDestinations(), name, payload);
  }
  // To destinations of the caller's choice, joined by "|".
  void postTo(std::string_view destinations, std::string_view name, const Map& payload = {}) const;

  // The listener hears each payload for as long as the page lives.
  void addListener(std::string name, std::function<void(const Value& payload)> listener) const;

 private:
  Value usualDestinations() const;
  void send(const Value& destinations, std::string_view name, const Value& payload) const;

  PageContext& context_;
};

class EventHandler {
 public:
  explicit EventHandler(PageContext& context) : context_(context) {}

  // Tells the feed's pages of a choice in the share panel.
  void sendMoreActionEvent(const Value& type, const Value& param) const;

 private:
  PageContext& context_;
};

}  // namespace vexa
