#include "scripting/effect_scripting/engine/Engine.h"

namespace vexa::effects {

void Engine::tick(double seconds) {
  frameSeconds_ = seconds;
  seconds_ += seconds;
  audio->advance(seconds);
  dispatcher->dispatch({kTickEvent});
}

void Engine::click(const Vector2& pixel) {
  dispatcher->dispatch({kClickEvent, viewport, pixel});
}

Shared<World> Engine::createWorld() {
  return std::make_shared<World>();
}

void Engine::deleteWorld(const Shared<World>& world) {
  world->end();
  if (viewport->world == world) viewport->world.reset();
}

Shared<MutableEntity> Engine::mutableEntity(long long slot) const {
  const auto found = faces_.find(slot);
  return found == faces_.end() ? nullptr : found->second;
}

Shared<Manager> Engine::manager(const std::string& name) {
  auto& manager = managers_[name];
  if (!manager) manager = std::make_shared<Manager>();
  return manager;
}

}  // namespace vexa::effects
