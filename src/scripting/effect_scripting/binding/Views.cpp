/*
 * Implements delegates and listeners with the weak table that each object carries. Every operation
 * first checks the object's class, then fetches that table and reads or writes it. A view keeps
 * its delegate under one key, while a controller collects its listeners as a list.
 */
#include "scripting/effect_scripting/binding/Binding.h"
#include "scripting/effect_scripting/binding/Objects.h"
#include "scripting/lua/Tables.h"

// The classes that point at script values without keeping them alive: views at their delegates, animation
// controllers at their listeners. That link is all their state, so they exist in the binding only.
namespace vexa::effects {
namespace {

// The empty types still matter: each has its own type identity, by which the class table, casts
// and argument checks work.
struct View : Object {};
struct Subview : View {};
struct VirtualListView : View {};
struct DynamicListView : View {};
struct EditBox : View {};
struct AnimControllerBase : Object {};
struct AnimController : AnimControllerBase {};

template <typename T>
int pushLinksOf(lua_State* L) {
  // Read for its check alone: it raises unless the object is a T or derived from it.
  read<Shared<T>>(L, 1);
  // Makes a missing second argument nil and puts the links table at index 3, the value returned.
  lua_settop(L, 2);
  pushLooseLinks(L, 1);
  return lua_gettop(L);
}

// A nil clears the delegate. One that nothing else refers to can be collected, after which the
// getter gives nil.
template <typename T>
int setDelegate(lua_State* L) {
  const int links = pushLinksOf<T>(L);
  lua_pushvalue(L, 2);
  lua_setfield(L, links, "delegate");
  return 0;
}

int getDelegate(lua_State* L) {
  lua_getfield(L, pushLinksOf<View>(L), "delegate");
  return 1;
}

int addListener(lua_State* L) {
  const int links = pushLinksOf<AnimControllerBase>(L);
  lua_pushvalue(L, 2);
  appendTo(L, links);
  return 0;
}

// Counts by walking the entries, since collected listeners leave gaps that make a length
// unreliable: of three listeners, with the second collected, 2 remain.
int getListenerCount(lua_State* L) {
  const int links = pushLinksOf<AnimControllerBase>(L);
  lua_Integer count = 0;
  lua::forEachEntry(L, links, [&](int, int) { ++count; });
  return answer(L, count);
}

// Needs "View" to be defined already. The setter's name differs by class, but the delegate's key
// is shared, so one getter serves them.
template <typename T>
void defineView(lua_State* L, const char* name, const char* setter) {
  defineClass<T>(L, name, {{"Create", bind<create<T>>}, {setter, setDelegate<T>}}, "View");
}

void setEnumeration(lua_State* L, std::initializer_list<const char*> names) {
  lua_Integer value = 0;
  for (const char* name : names) setInteger(L, name, value++);
}

}  // namespace

void bindViews(lua_State* L) {
  defineClass<View>(L, "View", {{"GetDelegate", getDelegate}});
  defineView<VirtualListView>(L, "VirtualListView", "SetVirtualListDelegate");
  defineView<DynamicListView>(L, "DynamicListView", "SetDynamicListDelegate");
  defineView<EditBox>(L, "EditBox", "SetDelegate");
  defineClass<Subview>(L, "Subview", {}, "View");
  pushGlobalTable(L, "SubviewPrimitive");
  setEnumeration(L, {"POINTS", "LINES", "TRIANGLES"});

  defineClass<AnimControllerBase>(L, "AnimControllerBase",
                                  {{"AddListener", addListener}, {"GetListenerCount", getListenerCount}});
  defineClass<AnimController>(L, "AnimController", {{"Create", bind<create<AnimController>>}},
                              "AnimControllerBase");
  // Fetches the class table again, because `defineClass` leaves nothing on the stack; PS_UNKNOWN
  // becomes 0 and PS_STOP 3.
  pushPath(L, {"engine", "AnimControllerBase"});
  setEnumeration(L, {"PS_UNKNOWN", "PS_PLAY", "PS_PAUSE", "PS_STOP"});
}

}  // namespace vexa::effects
