#pragma once

#include "host/ui/View.h"

namespace vexa {

// A row or a column. Children get room in the order of their priority, then those with a weight (or
// `kMatch` along the axis) share what is left.
class LinearLayout : public Setters<LinearLayout, View> {
 public:
  LinearLayout(Ref<Stage> stage, Axis axis) : Setters(std::move(stage)), axis_(axis) {}

 protected:
  Size layOutContent(const Limits& room) override;
  void arrange(const Rect& content) override;

 private:
  double shareOf(const View& child, const Limit& room) const;

  Axis axis_;
};

}  // namespace vexa
