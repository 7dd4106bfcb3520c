/*
 * Signs each row by mixing in, back to front, a hash of every mark and mask that touches it.
 * Positions down the screen count relative to the shape, so a row keeps its signature when its
 * contents scroll. `scrollBetween` then looks up a few changed rows in the frame before and picks
 * the shift that explains the most.
 */
#include "desktop/graphics/RowSignatures.h"

#include <bit>

namespace vexa::desktop {
namespace {

// How many changed rows are looked for in the frame before.
constexpr int kSamples = 12;

// Depends on order, so two marks that swap places change the result. The shift brings high bits
// down, since multiplying carries them only upwards.
uint64_t mix(uint64_t hash, uint64_t value) {
  hash = (hash ^ value) * 0x9e3779b97f4a7c15;
  return hash ^ (hash >> 29);
}

class Hash {
 public:
  template <typename... Parts>
  Hash& add(const Parts&... parts) {
    (take(parts), ...);
    return *this;
  }
  uint64_t value() const { return value_; }

 private:
  // Whole numbers leave the low half of a double mostly zero. Rotating moves their telling bits
  // there, so that the multiplication spreads them.
  void take(double number) { value_ = mix(value_, std::rotl(std::bit_cast<uint64_t>(number), 32)); }
  void take(const void* identity) { value_ = mix(value_, reinterpret_cast<uintptr_t>(identity)); }
  void take(const Color& color) { add(color.red << 16 | color.green << 8 | color.blue, color.alpha); }
  void take(const Gradient& gradient) { add(gradient.from, gradient.to, gradient.axis == Axis::Vertical); }
  void take(const Border& border) { add(border.width, border.color); }
  void take(const Blur& blur) { add(blur.radius, blur.color); }
  void take(const Lettering& lettering) { add(lettering.text.get()); }
  void take(const Motion& motion) { add(motion.clip.get(), motion.time); }
  void take(const Photo& photo) {
    add(photo.picture.get(), photo.target.x(), photo.target.y(), photo.target.width(), photo.target.height());
  }
  // All but how high it is and, unless it is transformed, how far down it lies.
  void take(const Outline& outline) {
    const auto& [rect, corners, transform] = outline;
    add(rect.x(), rect.width(), corners.topLeft, corners.topRight, corners.bottomRight, corners.bottomLeft);
    if (!transform) return;
    add(rect.y(), transform->m11(), transform->m12(), transform->m21(), transform->m22(), transform->dx(),
        transform->dy());
  }

  uint64_t value_ = 1;
};

// Signs the rows of `bounds`. Of an `even` shape, all rows between the corners are alike.
void sign(RowSignatures& rows, const QRect& bounds, const Outline& outline, Hash hash, bool even) {
  const auto& [rect, corners, transform] = outline;
  const int end = bounds.bottom() + 1;
  const auto rowAt = [&](double y) { return static_cast<int>(std::clamp<double>(y, bounds.top(), end)); };
  const bool hasEvenRows = even && !transform;
  const int evenFrom = hasEvenRows ? rowAt(rect.top() + std::max(corners.topLeft, corners.topRight)) : end;
  const int evenEnd =
      hasEvenRows ? rowAt(rect.bottom() - std::max(corners.bottomLeft, corners.bottomRight)) : end;

  // Taken before the height is added: a plain card that grows taller keeps the signature of its
  // middle rows.
  const auto evenRow = hash.add(outline).value();
  // Rows are signed by their depth in the shape: row 105 of a shape at 100 equals row 65 once it
  // has moved to 60. A transformed shape is signed by absolute rows instead.
  const auto top = transform ? 0 : static_cast<int64_t>(rect.top());
  const auto topRow = hash.add(rect.height()).value() - top;
  for (int y = bounds.top(); y < evenFrom; ++y) rows[y] = mix(rows[y], topRow + y);
  for (int y = evenFrom; y < evenEnd; ++y) rows[y] = mix(rows[y], evenRow);
  for (int y = evenEnd; y < end; ++y) rows[y] = mix(rows[y], topRow + y);
}

int rowsFoundAt(int shift, const RowSignatures& before, const RowSignatures& now) {
  const int rows = static_cast<int>(now.size());
  int found = 0;
  // Keeps both `y` and `y + shift` inside the frame.
  for (int y = std::max(0, -shift); y < std::min(rows, rows - shift); ++y) {
    found += now[y] != before[y] && now[y] == before[y + shift];
  }
  return found;
}

}  // namespace

RowSignatures signRows(const Scene& scene, int rows) {
  RowSignatures signatures(rows, 1);
  for (const auto& mark : scene.marks) {
    Hash hash;
    // The kind of ink keeps a border and a blur with equal numbers apart. Top and bottom are left
    // out, as they only decide which rows are signed.
    hash.add(static_cast<int>(mark.ink.index()), mark.alpha, mark.bounds.left(), mark.bounds.right());
    std::visit([&](const auto& ink) { hash.add(ink); }, mark.ink);
    sign(signatures, mark.bounds, mark.outline, hash, std::holds_alternative<Color>(mark.ink));
    // Masks are signed too, so that a mark moving under a fixed mask is repainted where the mask's
    // corners cut it.
    for (int mask = mark.mask; mask != kNoMask; mask = scene.masks[mask].outer) {
      sign(signatures, mark.bounds, scene.masks[mask].outline, {}, true);
    }
  }
  return signatures;
}

int scrollBetween(const RowSignatures& before, const RowSignatures& now) {
  const int rows = static_cast<int>(now.size());
  int best = 0;
  int mostFound = 0;
  for (int y = 1; y + 1 < rows; ++y) {
    // A row that equals its neighbour could match in many places and would tell nothing about the
    // distance.
    const bool telling = now[y] != before[y] && now[y] != now[y - 1] && now[y] != now[y + 1];
    if (!telling) continue;

    // A row that the best shift already explains needs no search.
    if (best == 0 || y + best < 0 || y + best >= rows || before[y + best] != now[y]) {
      const auto earlier = std::ranges::find(before, now[y]);
      // Row 100 found at 140 before gives 40: the contents have moved up.
      const int shift = earlier == before.end() ? 0 : static_cast<int>(earlier - before.begin()) - y;
      if (const int found = shift == 0 ? 0 : rowsFoundAt(shift, before, now); found > mostFound) {
        best = shift;
        mostFound = found;
      }
    }
    // Jumps ahead after each telling row, which limits the searches through the whole frame.
    y += rows / kSamples;
  }
  return best;
}

}  // namespace vexa::desktop
