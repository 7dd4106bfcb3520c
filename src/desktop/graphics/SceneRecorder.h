#pragma once

#include "desktop/graphics/Scene.h"

namespace vexa::desktop {

// The canvas of a frame: writes down what would show, and drops the rest. What is neither scaled nor
// rotated is moved to whole pixels, so that it is sharp and looks the same wherever it scrolls to.
class SceneRecorder : public Canvas {
 public:
  SceneRecorder(Scene& scene, QSize pixels, double pixelRatio);

  void save() override { saved_.push_back(state_); }
  void restore() override;
  void translate(Point by) override;
  void scale(double x, double y) override;
  void rotate(double degrees) override;
  void multiplyAlpha(double alpha) override { state_.alpha *= qBound(0.0, alpha, 1.0); }
  void clip(const Rect& rect, const Corners& corners) override;

  void fill(const Rect& rect, const Corners& corners, Color color) override;
  void fill(const Rect& rect, const Corners& corners, const Gradient& gradient) override;
  void stroke(const Rect& rect, const Corners& corners, double width, Color color) override;
  void dropShadow(const Rect& rect, const Corners& corners, const Shadow& shadow) override;
  void drawText(const Ref<const TextLayout>& text, Point origin) override;
  void drawPicture(const Ref<const Picture>& picture, const Rect& target, const Rect& window,
                   const Corners& corners) override;
  void drawClip(const Ref<const VectorClip>& clip, double time, const Rect& target) override;

 private:
  struct State {
    // The origin, before `transform`.
    QPointF origin;
    std::optional<QTransform> transform;
    double alpha = 1;
    QRect bounds;
    int mask = kNoMask;
  };

  double pixels(double points) const;
  double extent(double points) const;
  QTransform& transformAtOrigin();
  Outline outlineOf(const Rect& rect, const Corners& corners = {}) const;
  QRect boundsOf(const Outline& outline, double overhang) const;
  void add(decltype(Mark::ink) ink, const Outline& outline, double overhang = 0);

  Scene& scene_;
  double pixelRatio_;
  State state_;
  std::vector<State> saved_;
};

}  // namespace vexa::desktop
