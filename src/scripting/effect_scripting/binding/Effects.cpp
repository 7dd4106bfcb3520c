/*
 * Loads effect scripts from asset folders and drives them through their life: entrance, one tick
 * per frame, triggers, restore and release. Loading runs the script, wraps the table it returns in
 * a listener, calls the entrance handler and then adds the listener to the engine's dispatcher.
 * From there ticks arrive through the event thread, while the other notifications come straight
 * from script calls on the object. The rest publishes the material and blueprint classes that such
 * scripts work with.
 */
#include "scripting/effect_scripting/binding/Binding.h"
#include "scripting/effect_scripting/binding/EventThread.h"
#include "scripting/effect_scripting/binding/Objects.h"
#include "scripting/effect_scripting/engine/Blueprint.h"
#include "scripting/lua/Reference.h"

namespace vexa::effects {

// Stands before the visit below, which needs a conversion for each type that a parameter value can
// hold.
template <>
struct Convert<std::monostate> {
  static void push(lua_State* L, std::monostate) { lua_pushnil(L); }
};

template <>
struct Convert<ParameterValue> {
  static void push(lua_State* L, const ParameterValue& value) {
    // The qualified name is needed, because inside this struct a plain `push` would find the
    // member function instead.
    std::visit([L](const auto& held) { effects::push(L, held); }, value);
  }
};

namespace {

// Appended to the asset folder as it is: "fx/glow" gives
// "fx/glow/blueprint/scripts/ScriptSource.lua".
constexpr const char* kScriptOfAsset = "/blueprint/scripts/ScriptSource.lua";

// A loaded effect: the table that its script returned, and the event that its handlers get.
class Effect : public Listener {
 public:
  Effect(lua::Reference script, Shared<Node> sender)
      : script_(std::move(script)), event_(std::make_shared<BindingEvent>(std::move(sender))) {}

  // Calls the handler, if there is one, with the event, the current world and the value at `argument`.
  void call(lua_State* L, const char* handler, int argument) const {
    // The handler is looked up by name in this table at each call, so a script can add or replace
    // handlers after loading.
    script_.push(L);
    const int script = lua_gettop(L);
    // The tuple pushes two values, the event and the world, and the copy below is the third; hence
    // the count of 3. The world is read anew each time, so a handler sees the one attached now. As
    // these pushes move the top, `argument` must be an absolute index.
    push(L, std::tuple(event_, engineOf(L)->viewport->world));
    lua_pushvalue(L, argument);
    callIfPresent(L, script, handler, 3);
  }

  void pushScript(lua_State* L) const { script_.push(L); }

 private:
  lua::Reference script_;
  Shared<BindingEvent> event_;
};

// The effect owns this handler, so the handler holds the effect weakly; a strong pointer would
// form a cycle that keeps both alive.
void tickEveryFrame(lua_State* L, const Shared<Effect>& effect) {
  const auto onTick = [weak = std::weak_ptr(effect), thread = EventThread::of(L)](const Event&) {
    // The locked pointer lives in the work itself, which keeps the effect alive until its handler
    // has returned.
    thread->enter([effect = weak.lock()](lua_State* L) {
      // The work starts on an empty stack, so the frame time lands at index 1, the index given to
      // `call`.
      push(L, engineOf(L)->frameSeconds());
      effect->call(L, "onEventTick", 1);
    });
  };
  effect->registerHandler(kTickEvent, onTick);
  engineOf(L)->dispatcher->add(effect, nullptr);
}

// `Effect.Load(assetFolder, scriptNode, variantData)` runs the asset's script and its entrance.
int load(lua_State* L) {
  // Fixes the layout: missing arguments become nil, extra ones go, and the variant data is at
  // index 3 even when it was not given.
  lua_settop(L, 3);
  const auto path = read<std::string>(L, 1) + kScriptOfAsset;
  const auto sender = read<Nullable<Node>>(L, 2);
  // Mode "t" accepts source text and refuses precompiled chunks. On failure the message is already
  // on top of the stack, where lua_error expects it.
  if (luaL_loadfilex(L, path.c_str(), "t") != LUA_OK) return lua_error(L);
  lua_call(L, 0, 1);
  if (!lua_istable(L, -1)) return luaL_error(L, "%s must return a table", path.c_str());

  const auto effect = std::make_shared<Effect>(lua::Reference(L, -1), sender);
  // The entrance comes before the registration, so an entrance that raises leaves nothing in the
  // dispatcher, and no tick can precede it.
  effect->call(L, "onEventEntrance", 3);
  tickEveryFrame(L, effect);
  return answer(L, effect);
}

// Shared by the operations that pass one optional value on. Cutting the stack to 2 makes an absent
// value nil at the index that `call` copies from.
int notify(lua_State* L, const char* handler) {
  lua_settop(L, 2);
  read<Shared<Effect>>(L, 1)->call(L, handler, 2);
  return 0;
}

// Leaves the dispatcher first, so that an error in the release handler cannot keep the effect
// registered. The object itself stays usable: its script table can still be fetched afterwards.
int release(lua_State* L) {
  engineOf(L)->dispatcher->remove(read<Shared<Effect>>(L, 1));
  return notify(L, "onEventRelease");
}

int getScript(lua_State* L) {
  read<Shared<Effect>>(L, 1)->pushScript(L);
  return 1;
}

void bindMaterials(lua_State* L) {
  // The constructors read their arguments from index 1, so scripts call them with a dot, as in
  // `engine.Texture.new(64, 32)`. With a colon the class table would be taken for the width and
  // raise.
  defineClass<Texture>(L, "Texture",
                       {{"new", bind<create<Texture, double, double>>},
                        {"GetWidth", bind<&Texture::width>},
                        {"GetHeight", bind<&Texture::height>}});
  // Each setter fixes the C++ type that is held, and an argument that does not convert raises.
  // SetTexture takes no nil.
  defineClass<ValueHolder>(L, "ValueHolder",
                           {{"new", bind<create<ValueHolder>>},
                            {"SetFloat", bind<&ValueHolder::hold<double>>},
                            {"SetVector2", bind<&ValueHolder::hold<Vector2>>},
                            {"SetMatrix4", bind<&ValueHolder::hold<Matrix4>>},
                            {"SetTexture", bind<&ValueHolder::hold<Shared<Texture>>>}});
  defineClass<Material>(L, "Material",
                        {{"new", bind<create<Material, std::vector<std::string>>>},
                         {"GetParameterId", bind<&Material::idOf>},
                         {"GetParameter", bind<&Material::get>},
                         {"SetParameter", bind<&Material::set>}});
  // The texture may be nil, and a flip flag that is left out reads as false.
  defineClass<TextureEntity>(L, "TextureEntity",
                             {{"new", bind<create<TextureEntity, Nullable<Texture>, Matrix3, bool>>},
                              {"GetTexture", bind<&TextureEntity::texture>},
                              {"GetWarpMatrix", bind<&TextureEntity::warp>},
                              {"IsFlippedX", bind<&TextureEntity::flipX>}});
  defineClass<MutableEntity>(L, "MutableEntity",
                             {{"new", bind<create<MutableEntity, Nullable<TextureEntity>>>},
                              {"GetFirstTexture2D", bind<&MutableEntity::firstTexture>},
                              {"IsValid", bind<&MutableEntity::valid>},
                              {"SetValid", set<&MutableEntity::valid>}});
}

void bindBlueprint(lua_State* L) {
  defineClass<Schema>(L, "Schema", {{"GetOrder", bind<&Schema::order>}, {"SetOrder", set<&Schema::order>}});
  defineClass<Graph>(L, "Graph",
                     {{"new", bind<create<Graph>>},
                      {"GetSchema", bind<&Graph::schema>},
                      {"SetSchema", set<&Graph::schema>}});
  defineClass<Filter>(L, "Filter", {{"GetMaterialInstance", bind<&Filter::material>}});
  // Must precede the two node classes below, which look up their base by this name.
  defineClass<Node>(
      L, "Node",
      {{"GetTitle", bind<&Node::title>}, {"GetGraph", bind<&Node::graph>}, {"SetGraph", set<&Node::graph>}});
  defineClass<FilterNode>(L, "FilterNode",
                          {{"new", bind<create<FilterNode, std::string, Nullable<Material>>>},
                           {"GetCompiledFilter", bind<&FilterNode::compiledFilter>}},
                          "Node");
  // The linked nodes are read up to the first nil in the sequence, and an entry that is not a
  // FilterNode raises.
  defineClass<VariableScriptNode>(
      L, "VariableScriptNode",
      {{"new", bind<create<VariableScriptNode, std::string, std::vector<Shared<FilterNode>>>>},
       {"GetLinkedNodes", bind<&VariableScriptNode::linked>}},
      "Node");
  defineClass<BindingEvent>(L, "BindingEvent", {{"GetSender", bind<&BindingEvent::sender>}});
}

}  // namespace

void bindEffects(lua_State* L) {
  bindMaterials(L);
  bindBlueprint(L);
  // Published without a base, although the C++ type is a Listener. `binding.cast(effect,
  // "Listener")` therefore succeeds, because it tests the C++ type, but the class table inherits
  // no listener operations.
  defineClass<Effect>(L, "Effect",
                      {{"Load", load},
                       {"GetScript", getScript},
                       {"Trigger", [](lua_State* L) { return notify(L, "onEventTrigger"); }},
                       {"Restore", [](lua_State* L) { return notify(L, "onEventRestore"); }},
                       {"Release", release}});
}

}  // namespace vexa::effects
