#pragma once

#include "host/ui/View.h"

namespace vexa {

// The activity indicator: a ring of fading spokes, 22 points wide unless sized. It turns only while painted.
class Spinner : public Setters<Spinner, View> {
 public:
  Spinner(Ref<Stage> stage, Color color) : Setters(std::move(stage)), color_(color) {}

 protected:
  Size layOutContent(const Limits&) override { return {22, 22}; }
  void paintContent(Canvas& canvas) override;

 private:
  Color color_;
  Timer nextStep_;
};

}  // namespace vexa
