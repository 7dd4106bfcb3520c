#pragma once

#include <optional>
#include <string>
#include <vector>

#include "scripting/effect_scripting/engine/Object.h"
#include "scripting/effect_scripting/math/Vector.h"

namespace vexa::effects {

class World;

struct Component : Object {
  Vector3 location{};
};

class Actor : public Object {
 public:
  Actor(std::weak_ptr<World> world, std::string name) : world_(std::move(world)), name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  // Takes the name, with a number behind it when another actor of `world` already has it.
  void setName(const std::string& name, const Shared<World>& world);
  // A new actor of the same world, at the same place. Null when that world was deleted.
  Shared<Actor> clone() const;

  const Shared<Component> root = std::make_shared<Component>();

 private:
  std::weak_ptr<World> world_;
  std::string name_;
};

class World : public Object, public std::enable_shared_from_this<World> {
 public:
  // The actor's name is made unique. Null when the world was deleted.
  Shared<Actor> createActor(const std::optional<std::string>& name);
  Shared<Actor> findActor(const std::string& name) const;
  std::string freeName(const std::string& wanted);

  bool isAlive() const { return alive_; }
  void end();

 private:
  std::vector<Shared<Actor>> actors_;
  long long lastNumber_ = 0;
  bool alive_ = true;
};

// Keeps the time that it has been stepped through.
struct PhysicsScene2D : Object {
  explicit PhysicsScene2D(std::string name) : name(std::move(name)) {}
  void tick(double seconds) { time += seconds; }

  const std::string name;
  double time = 0;
};

}  // namespace vexa::effects
