/*
 * Keeps gesture registrations in `engineui.GestureManager`, one list for each action name, with
 * entries of a callback `cb` and its object `obj`. `On` adds to a list, and `Off`, `_OffAll` and
 * `Clear` take away. The first `On` also makes one listener for the engine's click event. Its
 * handler goes through the manager's `_onClick`, so a script can replace that, and onClick then
 * calls the callbacks in order of registration.
 */
#include "scripting/effect_scripting/bridge/Calls.h"
#include "scripting/effect_scripting/compat/Director.h"
#include "scripting/effect_scripting/compat/Modules.h"
#include "scripting/effect_scripting/engine/Dispatcher.h"
#include "scripting/lua/Stack.h"

namespace vexa::effects {
namespace {

constexpr const char* kUiNamespace = "engineui";
constexpr const char* kManagerName = "GestureManager";
constexpr const char* kListener = "_glister";
constexpr const char* kClickAction = "click_action";

// A constant and the action name that it stands for.
constexpr std::pair<const char*, const char*> kActions[] = {
    {"CLICK", kClickAction},
    {"TOUCH_MOVE", "touchMove_action"},
    {"TOUCH_PINCH", "touchPinch_action"},
    {"DOUBLE_TOUCH_MOVE", "doubleTouchMove_action"},
    {"TOUCH_ROTATE_EVENT", "touchRotateEvent_action"},
};

// Where the arguments of the operations stand.
constexpr int kManager = 1;
constexpr int kAction = 2;
// Shares its slot with the action: `off` tells the two apart by type.
constexpr int kTarget = 2;
constexpr int kCallback = 3;
constexpr int kObject = 4;

// Serves the registrations that were there when the click came, whatever the callbacks do to the list.
int onClick(lua_State* L) {
  constexpr int kArgument = 1, kList = 2, kCopy = 3;
  lua_settop(L, kArgument);
  pushPath(L, {kUiNamespace, kManagerName, kClickAction});
  // There is no list until the first registration for clicks, nor after `Clear`.
  if (lua_isnil(L, kList)) return 0;
  const auto count = sequenceLength(L, kList);
  lua_newtable(L);
  for (lua_Integer i = 1; i <= count; ++i) {
    lua_geti(L, kList, i);
    lua_rawseti(L, kCopy, i);
  }
  // The call consumes the function and its arguments but not the entry, which the settop drops
  // after each round.
  for (lua_Integer i = 1; i <= count; ++i, lua_settop(L, kCopy)) {
    lua_rawgeti(L, kCopy, i);
    lua_getfield(L, -1, "cb");
    // The object goes first, so the callback can be a method: it runs as `cb(obj, argument)`.
    lua_getfield(L, -2, "obj");
    lua_pushvalue(L, kArgument);
    lua_call(L, 2, 0);
  }
  return 0;
}

// The engine passes the sender first.
int handleClick(lua_State* L) {
  pushPath(L, {kUiNamespace, kManagerName, "_onClick"});
  // Starting at 2 leaves out the sender, so onClick finds the click's argument at 1.
  return callWithArguments(L, 2);
}

void ensureListener(lua_State* L) {
  const lua::StackGuard guard(L);
  pushGlobalTable(L, kUiNamespace);
  // The listener is kept beside the manager, not in it, so `Clear` leaves it in place and no
  // second one is added.
  if (lua_getfield(L, -1, kListener) != LUA_TNIL) return;
  pushAddedListener(L, "GestureEventListenerV1", kClickEvent, handleClick);
  lua_setfield(L, -3, kListener);
}

int pushListOfAction(lua_State* L) {
  lua_pushvalue(L, kAction);
  return lua_gettable(L, kManager);
}

int on(lua_State* L) {
  lua_settop(L, kObject);
  ensureListener(L);
  // A nil action also reads as nil here, and then raises when the new list is to be stored under
  // it.
  if (pushListOfAction(L) == LUA_TNIL) {
    lua_pushvalue(L, kAction);
    lua_newtable(L);
    lua_settable(L, kManager);
    // Storing the list took it off the stack, so it is fetched again.
    pushListOfAction(L);
  }
  const int list = lua_gettop(L);
  lua_createtable(L, 0, 2);
  lua_pushvalue(L, kCallback);
  lua_setfield(L, -2, "cb");
  lua_pushvalue(L, kObject);
  lua_setfield(L, -2, "obj");
  appendTo(L, list);
  return 0;
}

enum class Remove { Last, All };

// In the list on top of the stack, removes registrations whose `field` is the value at `wanted`.
void removeRegistrations(lua_State* L, const char* field, int wanted, Remove which) {
  const int list = lua_gettop(L);
  // Goes backwards, so that closing up moves only entries already seen: for {a, b, a}, taking out
  // a removes 3, then 1, and leaves {b}.
  for (auto position = sequenceLength(L, list); position > 0; --position) {
    const lua::StackGuard guard(L);
    lua_geti(L, list, position);
    lua_getfield(L, -1, field);
    // This equality honours `__eq`, unlike a raw comparison.
    if (!lua_compare(L, -1, wanted, LUA_OPEQ)) continue;
    removeAt(L, list, position);
    // A callback registered twice thus loses its latest registration and keeps the earlier one.
    if (which == Remove::Last) return;
  }
}

int offAll(lua_State* L) {
  lua_settop(L, kTarget);
  // Goes by kActions, as `clear` does, so an action has to be listed there for either to reach its
  // registrations.
  for (const auto& [constant, action] : kActions) {
    if (lua_getfield(L, kManager, action) != LUA_TNIL) removeRegistrations(L, "obj", kTarget, Remove::All);
  }
  return 0;
}

int off(lua_State* L) {
  // A table or userdata is taken for a target and removed from every listed action; anything else
  // is an action name.
  if (lua_istable(L, kTarget) || lua_isuserdata(L, kTarget)) return offAll(L);
  lua_settop(L, kCallback);
  if (pushListOfAction(L) != LUA_TNIL) removeRegistrations(L, "cb", kCallback, Remove::Last);
  return 0;
}

int clear(lua_State* L) {
  lua_settop(L, kManager);
  for (const auto& [constant, action] : kActions) {
    lua_pushnil(L);
    lua_setfield(L, kManager, action);
  }
  return 0;
}

}  // namespace

void openGestures(lua_State* L) {
  pushGlobalTable(L, kUiNamespace);
  // The result is false when the table was just made. A manager that already exists keeps its
  // constants, while the functions below are set in both cases.
  if (!luaL_getsubtable(L, -1, kManagerName)) {
    for (const auto& [constant, action] : kActions) {
      lua_pushstring(L, action);
      lua_setfield(L, -2, constant);
    }
  }
  setFunctions(L, {{"On", on}, {"Off", off}, {"_OffAll", offAll}, {"Clear", clear}, {"_onClick", onClick}});
}

}  // namespace vexa::effects
