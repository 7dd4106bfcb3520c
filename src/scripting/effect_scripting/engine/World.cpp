#include "scripting/effect_scripting/engine/World.h"

#include <fmt/format.h>

namespace vexa::effects {

void Actor::setName(const std::string& name, const Shared<World>& world) {
  if (name != name_) name_ = world->freeName(name);
}

Shared<Actor> Actor::clone() const {
  const auto world = world_.lock();
  auto copy = world ? world->createActor(name_) : nullptr;
  if (copy) copy->root->location = root->location;
  return copy;
}

Shared<Actor> World::createActor(const std::optional<std::string>& name) {
  if (!alive_) return nullptr;
  return actors_.emplace_back(std::make_shared<Actor>(weak_from_this(), freeName(name.value_or("Actor"))));
}

Shared<Actor> World::findActor(const std::string& name) const {
  const auto found = std::ranges::find(actors_, name, &Actor::name);
  return found == actors_.end() ? nullptr : *found;
}

std::string World::freeName(const std::string& wanted) {
  auto name = wanted;
  while (findActor(name)) name = fmt::format("{}_{}", wanted, ++lastNumber_);
  return name;
}

void World::end() {
  alive_ = false;
  actors_.clear();
}

}  // namespace vexa::effects
