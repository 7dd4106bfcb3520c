/*
 * Publishes worlds, actors, components, physics scenes and viewports as thin bindings of C++
 * members. Getters return copies of what a member holds or computes, and setters made with `set`
 * store straight into the data member. No class here names a base, so the definitions can stand in
 * any order.
 */
#include "scripting/effect_scripting/binding/Binding.h"
#include "scripting/effect_scripting/binding/Objects.h"

namespace vexa::effects {

void bindScene(lua_State* L) {
  defineClass<World>(L, "World",
                     {{"CreateActor", bind<&World::createActor>},
                      {"FindActor", bind<&World::findActor>},
                      {"IsAlive", bind<&World::isAlive>}});
  defineClass<Actor>(L, "Actor",
                     {{"GetName", bind<&Actor::name>},
                      {"SetName", bind<&Actor::setName>},
                      {"Clone", bind<&Actor::clone>},
                      {"GetRootComponent", bind<&Actor::root>}});
  defineClass<Component>(
      L, "Component",
      {{"GetLocation", bind<&Component::location>}, {"SetLocation", set<&Component::location>}});
  defineClass<PhysicsScene2D>(L, "PhysicsScene2D",
                              {{"GetName", bind<&PhysicsScene2D::name>},
                               {"GetTime", bind<&PhysicsScene2D::time>},
                               {"Tick", bind<&PhysicsScene2D::tick>}});

  // Attaching a world to the engine's viewport changes what effect handlers receive from their
  // next call on.
  defineClass<Viewport>(L, "Viewport",
                        {{"GetWorld", bind<&Viewport::world>},
                         {"AttachWorld", set<&Viewport::world>},
                         {"GetInnerViewport", bind<&Viewport::inner>}});
  // EnableClear follows Lua truth: no argument or nil turns clearing off, and 0 turns it on.
  defineClass<InnerViewport>(L, "InnerViewport",
                             {{"GetClearColor", bind<&InnerViewport::clearColor>},
                              {"SetClearColor", set<&InnerViewport::clearColor>},
                              {"IsClearEnabled", bind<&InnerViewport::clears>},
                              {"EnableClear", set<&InnerViewport::clears>}});

  // The ray cast is a plain global, so it goes into the global table rather than `engine`.
  lua_pushglobaltable(L);
  setMathFunctions(L, {{"XG_CastRay", bind<&Viewport::castRay>}});
}

}  // namespace vexa::effects
