#pragma once

#include <string>
#include <variant>
#include <vector>

#include "scripting/effect_scripting/engine/Object.h"
#include "scripting/effect_scripting/math/Matrix.h"

namespace vexa::effects {

struct Texture : Object {
  Texture(double width, double height) : width(width), height(height) {}

  const double width;
  const double height;
};

using ParameterValue = std::variant<std::monostate, double, Vector2, Matrix4, Shared<Texture>>;

// Carries a value from a script to a material.
struct ValueHolder : Object {
  template <typename T>
  void hold(T held) {
    value = std::move(held);
  }

  ParameterValue value;
};

// A material instance: named parameters that keep what they were last given.
class Material : public Object {
 public:
  using ParameterId = long long;
  static constexpr ParameterId kNoParameter = -1;

  explicit Material(std::vector<std::string> names) : names_(std::move(names)), values_(names_.size()) {}

  ParameterId idOf(const std::string& name) const {
    const auto found = std::ranges::find(names_, name);
    return found == names_.end() ? kNoParameter : found - names_.begin();
  }

  // Copies what the holder has at this moment. False when the material has no such parameter.
  bool set(ParameterId id, const Shared<ValueHolder>& holder) {
    if (id < 0 || id >= std::ssize(values_)) return false;
    values_[id] = holder->value;
    return true;
  }

  ParameterValue get(const std::string& name) const {
    const auto id = idOf(name);
    return id == kNoParameter ? ParameterValue() : values_[id];
  }

 private:
  std::vector<std::string> names_;
  std::vector<ParameterValue> values_;
};

// A mask, and how it lies on the camera's picture. The texture may be missing.
struct TextureEntity : Object {
  TextureEntity(Shared<Texture> texture, const Matrix3& warp, bool flipX)
      : texture(std::move(texture)), warp(warp), flipX(flipX) {}

  const Shared<Texture> texture;
  const Matrix3 warp;
  const bool flipX;
};

// The segmentation result of one face.
struct MutableEntity : Object {
  explicit MutableEntity(Shared<TextureEntity> firstTexture) : firstTexture(std::move(firstTexture)) {}

  const Shared<TextureEntity> firstTexture;
  bool valid = true;
};

}  // namespace vexa::effects
