#pragma once

#include <cstdio>
#include <map>
#include <string>

#include "scripting/effect_scripting/engine/Audio.h"
#include "scripting/effect_scripting/engine/Dispatcher.h"
#include "scripting/effect_scripting/engine/Material.h"
#include "scripting/effect_scripting/engine/Viewport.h"

namespace vexa::effects {

enum class Platform { None, Ios, Android };

struct EngineSettings {
  Platform platform = Platform::None;
  std::string basePath = ".";
  std::string libraryPath = ".";
  std::function<void(const std::string&)> warn = [](const std::string& text) {
    std::fprintf(stderr, "warning: %s\n", text.c_str());
  };
};

// A subsystem of which scripts only pass the handle around.
struct Manager : Object {};
struct UiManager : Manager {};
struct PlatformWindow : Object {};

struct Physics2DManager : Manager {
  Shared<PhysicsScene2D> createScene(const std::string& name) const {
    return std::make_shared<PhysicsScene2D>(name);
  }
};

// The effects engine, as far as scripts can tell: it keeps state and sends events, and draws nothing. Its
// time passes only through `tick`. An engine serves one script state.
class Engine : public Object {
 public:
  static constexpr const char* kVersion = "1.0.0";
  static constexpr long long kVersionNumber = 10000;

  explicit Engine(EngineSettings settings = {}) : settings(std::move(settings)) {}

  // One frame and one click. Both throw what a listener throws.
  void tick(double seconds);
  void click(const Vector2& pixel);
  double frameSeconds() const { return frameSeconds_; }
  double milliseconds() const { return std::round(seconds_ * 1000); }

  Shared<World> createWorld();
  // Ends the world and takes it off the viewport.
  void deleteWorld(const Shared<World>& world);

  // Slots count from 1; one without a face has null.
  Shared<MutableEntity> mutableEntity(long long slot) const;
  void setMutableEntity(long long slot, Shared<MutableEntity> entity) { faces_[slot] = std::move(entity); }

  // The same name always gives the same manager.
  Shared<Manager> manager(const std::string& name);

  const EngineSettings settings;
  const Shared<Dispatcher> dispatcher = std::make_shared<Dispatcher>();
  const Shared<Viewport> viewport = std::make_shared<Viewport>();
  const Shared<PlatformWindow> window = std::make_shared<PlatformWindow>();
  const Shared<Audio> audio = std::make_shared<Audio>();
  const Shared<UiManager> uiManager = std::make_shared<UiManager>();
  const Shared<Physics2DManager> physics2DManager = std::make_shared<Physics2DManager>();

  std::string tag;
  bool logging = false;
  bool showsDebugInfo = false;

 private:
  double seconds_ = 0;
  double frameSeconds_ = 0;
  std::map<long long, Shared<MutableEntity>> faces_;
  std::map<std::string, Shared<Manager>> managers_;
};

}  // namespace vexa::effects
