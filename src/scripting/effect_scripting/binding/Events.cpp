/*
 * Connects script functions to the engine's event system. A function given to a listener becomes a
 * C++ handler that holds a registry reference and enters the script state whenever the event
 * fires. Listeners are added to the dispatcher with a target, which can be a script value and is
 * known by its address.
 */
#include "scripting/effect_scripting/binding/Binding.h"
#include "scripting/effect_scripting/binding/EventThread.h"
#include "scripting/effect_scripting/binding/Objects.h"
#include "scripting/lua/Reference.h"

namespace vexa::effects {

// A script's handler is called with the event's sender and its argument.
template <>
struct Convert<Listener::Handler> {
  static Listener::Handler read(lua_State* L, int index) {
    luaL_checktype(L, index, LUA_TFUNCTION);
    // Shared, because a std::function must be copyable; the copies use one reference.
    const auto function = std::make_shared<lua::Reference>(L, index);
    return [function, thread = EventThread::of(L)](const Event& event) {
      thread->enter([&](lua_State* L) {
        function->push(L);
        // The function must be on the stack before its arguments. `answer` pushes the sender and
        // the point and returns how many values that made, which is the argument count.
        lua_call(L, answer(L, std::tuple(event.sender, event.point)), 0);
      });
    };
  }
};

// A table or an object. It is kept alive, so that its address is not given to another.
template <>
struct Convert<Target> {
  static Target read(lua_State* L, int index) {
    if (lua_isnoneornil(L, index)) return nullptr;
    luaL_argexpected(L, lua_istable(L, index) || lua_isuserdata(L, index), index, "table or object");
    return {std::make_shared<lua::Reference>(L, index), lua_topointer(L, index)};
  }
};

void bindEvents(lua_State* L) {
  defineClass<Listener>(L, "Listener", {{"RegisterHandler", bind<&Listener::registerHandler>}});
  defineClass<DataListener>(L, "DataListener", {{"Create", bind<create<DataListener>>}}, "Listener");
  defineClass<GestureListener>(L, "GestureListener", {{"Create", bind<create<GestureListener>>}}, "Listener");
  defineClass<Dispatcher>(L, "Dispatcher",
                          {{"AddListener", bind<&Dispatcher::add>},
                           {"RemoveListener", bind<&Dispatcher::remove>},
                           {"RemoveListenersOf", bind<&Dispatcher::removeAllOf>}});

  // Scripts register for clicks with this constant, so the class table has to exist by now.
  pushPath(L, {"engine", "GestureListener"});
  lua_pushstring(L, kClickEvent);
  lua_setfield(L, -2, "CLICK");
}

}  // namespace vexa::effects
