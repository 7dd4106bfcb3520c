/*
 * Lays out a row or column in two passes. The first measures: children without a share take their
 * room from what is left, then the rest split the remainder by weight. The second walks the
 * children in their own order and turns the measured lengths into positions, so it needs the first
 * to have run.
 */
#include "host/ui/LinearLayout.h"

#include <cmath>

namespace vexa {

double LinearLayout::shareOf(const View& child, const Limit& room) const {
  const Box& box = child.box();
  // A room without end has no remainder to split, so weighted children are measured like the
  // others there.
  if (!std::isfinite(room.length)) return 0;
  if (box.weight > 0) return box.weight;
  return room.exact && (axis_ == Axis::Horizontal ? box.width : box.height) == kMatch ? 1 : 0;
}

Size LinearLayout::layOutContent(const Limits& room) {
  const Axis crosswise = across(axis_);
  const Limit& length = room.along(axis_);

  std::vector<Ref<View>> sized;
  std::vector<Ref<View>> sharing;
  double shares = 0;
  double used = 0;
  forEachInLayout([&](View& child) {
    const double share = shareOf(child, length);
    (share > 0 ? sharing : sized).push_back(refTo(&child));
    shares += share;
    used += child.box().margin.along(axis_);
  });
  // A fixed length cannot shrink, so it is served before all that can.
  std::ranges::stable_sort(sized, std::greater(), [&](const Ref<View>& child) {
    return std::pair(Size{child->box().width, child->box().height}.along(axis_) >= 0, child->box().priority);
  });

  double thickness = 0;
  const auto layOutChild = [&](View& child, const Limits& limits) {
    const Size size = child.layOut(limits);
    used += size.along(axis_);
    thickness = std::max(thickness, size.along(crosswise) + child.box().margin.along(crosswise));
  };
  for (const auto& child : sized) {
    // `used` holds every margin from the start, so the child's own is given back here.
    const auto left = Limit::atMost(length.length - used + child->box().margin.along(axis_));
    layOutChild(*child, child->limitsIn(oriented<Limits>(axis_, left, room.along(crosswise))));
  }
  // With a length of 300, 100 used and weights of 1 and 3, the children get 50 and 150.
  const double spare = std::max(0.0, length.length - used);
  for (const auto& child : sharing) {
    const Box& box = child->box();
    const double share = spare * shareOf(*child, length) / shares;
    // The minimum wins over the maximum. What a capped child leaves is not passed on to the
    // others.
    const auto own = Limit::exactly(std::max(box.min.along(axis_), std::min(share, box.max.along(axis_))));
    layOutChild(*child, oriented<Limits>(axis_, own, child->limitsIn(room).along(crosswise)));
  }
  return oriented<Size>(axis_, used, thickness);
}

void LinearLayout::arrange(const Rect& content) {
  const Axis crosswise = across(axis_);
  const Limits room{Limit::exactly(content.width), Limit::exactly(content.height)};
  double position = content.origin().along(axis_);
  forEachInLayout([&](View& child) {
    const double length = child.frame().size().along(axis_);
    // The measured length stays exact; only the breadth is open to change.
    stretch(child, oriented<Limits>(axis_, Limit::exactly(length), child.limitsIn(room).along(crosswise)));
    position += child.box().margin.before(axis_);
    const double side =
        aligned(child, crosswise, content.origin().along(crosswise), content.size().along(crosswise));
    child.moveTo(oriented<Point>(axis_, position, side));
    position += length + child.box().margin.after(axis_);
  });
}

}  // namespace vexa
