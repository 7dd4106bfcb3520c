#include "pages/util/GlobalEvent.h"

#include "host/services/MinorFacilities.h"
#include "pages/util/PageContext.h"
#include "pages/util/TableUtils.h"

namespace vexa {

void GlobalEvent::post(std::string_view name, const Map& payload) const {
  send(usualDestinations(), name, payload);
}

void GlobalEvent::postTo(std::string_view destinations, std::string_view name, const Map& payload) const {
  send(destinations, name, payload);
}

void GlobalEvent::addListener(std::string name, std::function<void(const Value&)> listener) const {
  context_.window.listen(std::move(name), [listener = std::move(listener)](const Map& envelope) {
    listener(envelope["event_msg"]);
  });
}

Value GlobalEvent::usualDestinations() const {
  if (context_.package.startUp.locales) return "native|lua";
  if (const auto bits = context_.facility<EventDestinations>()) return bits->native | bits->lua;
  return "native|lua|zq";
}

void GlobalEvent::send(const Value& destinations, std::string_view name, const Value& payload) const {
  // Converted tables keep their sources to themselves, here as in JSON.
  Value message = withoutSources(payload.isTable() ? tables::toMap(payload) : payload);
  if (message.isAbsent()) message = Map();
  context_.phone.events.post(name, {{"dst_l_evn", destinations}, {"event_msg", message}});
}

void EventHandler::sendMoreActionEvent(const Value& type, const Value& param) const {
  context_.print("分享面板事件-send： " + tables::describe(type));
  context_.GlobalEvent.post("Feed_List_To_Lua_MORE", Table{{"action", type}, {"param", param}});
}

}  // namespace vexa
