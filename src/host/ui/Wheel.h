#pragma once

#include "host/ui/Label.h"
#include "host/ui/Scroller.h"

namespace vexa {

// A wheel picker of texts. The selected row rests in the middle; a tap on another row turns to it.
class Wheel : public ScrollSetters<Wheel> {
 public:
  explicit Wheel(Ref<Stage> stage);

  // Keeps the selected position, or the nearest that exists, and reports nothing.
  Ref<Wheel> items(std::vector<std::string> titles);
  Ref<Wheel> cyclic(bool value);
  Ref<Wheel> rowHeight(double value);
  Ref<Wheel> font(std::string_view name, double size);
  Ref<Wheel> textColors(Color selected, Color others);
  // Hears the row (from 0) that the wheel comes to rest on, and the one that `select` names.
  Ref<Wheel> onSelect(std::function<void(size_t row)> listener) { return set(onSelect_, listener); }

  // A row beyond the last selects the last.
  void select(size_t row);
  size_t selectedRow() const { return selected_; }
  const std::vector<std::string>& items() const { return titles_; }

  double minOffset() const override;
  double maxOffset() const override;
  void nudge(double distance) override;
  bool takesTap(Point) const override { return true; }
  void tap(Point point) override;

 protected:
  Size layOutContent(const Limits& room) override;
  void arrange(const Rect& content) override;
  double restingOffset(double projected) override;
  void scrolled() override { requestLayout(); }
  void rested() override;

 private:
  Ref<Wheel> showSelected();
  std::optional<size_t> rowAt(long slot) const;
  void turnBy(double rows);

  std::vector<std::string> titles_;
  bool cyclic_ = false;
  double rowHeight_ = 44;
  Font font_{"", 18};
  Color selectedColor_;
  Color otherColor_ = Color::grey(0, 0.4);
  std::function<void(size_t)> onSelect_;
  size_t selected_ = 0;
  double nudged_ = 0;
  std::vector<Ref<Label>> labels_;
};

}  // namespace vexa
