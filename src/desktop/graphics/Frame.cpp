/*
 * Updates the screen by comparing a signature for each row with that of the last frame. Rows found
 * elsewhere are copied, which marks them as done in `rows_`, and what still differs is painted in
 * bands.
 */
#include "desktop/graphics/Frame.h"

#include <cstring>

#include "desktop/graphics/ScenePainter.h"
#include "desktop/graphics/SceneRecorder.h"

namespace vexa::desktop {
namespace {

// Painting across fewer good rows than this is cheaper than beginning again behind them.
constexpr int kGapWorthSkipping = 16;

}  // namespace

// `rows_` starts with zeros, while even an empty row is signed 1, so the first update paints
// everything.
Frame::Frame(Size points, double pixelRatio)
    : pixelRatio_(pixelRatio),
      image_(qRound(points.width * pixelRatio), qRound(points.height * pixelRatio), QImage::Format_RGB32),
      rows_(image_.height()) {}

QRect Frame::update(const std::function<void(Canvas&)>& draw) {
  Scene scene;
  scene.marks.reserve(scene_.marks.size() * 2);
  SceneRecorder recorder(scene, image_.size(), pixelRatio_);
  draw(recorder);

  auto wanted = signRows(scene, image_.height());
  // Must come before the copying, which alters `rows_`. The gap is the whole height, so this spans
  // the first to the last changed row.
  const auto changed = staleRows(wanted, 0, image_.height());
  copyScrolledRows(wanted);
  paintOtherRows(scene, wanted);
  rows_ = std::move(wanted);
  // Keeps this frame's texts and pictures alive, as their addresses are part of the signatures
  // compared next time.
  scene_ = std::move(scene);
  return changed;
}

// In the order in which no row is overwritten before it has been copied.
void Frame::copyScrolledRows(const RowSignatures& wanted) {
  const int shift = scrollBetween(rows_, wanted);
  if (shift == 0) return;

  auto* pixels = image_.bits();
  const auto stride = image_.bytesPerLine();
  for (int count = 0; count < image_.height() - std::abs(shift); ++count) {
    // With a shift of 5, row 0 takes row 5, so going down reads each source before it is
    // overwritten.
    const int y = shift > 0 ? count : image_.height() - 1 - count;
    if (rows_[y] == wanted[y] || rows_[y + shift] != wanted[y]) continue;
    std::memcpy(pixels + y * stride, pixels + (y + shift) * stride, stride);
    rows_[y] = wanted[y];
  }
}

void Frame::paintOtherRows(const Scene& scene, const RowSignatures& wanted) {
  ScenePainter painter(image_, scene);
  rowsPainted_ = 0;
  for (auto band = staleRows(wanted, 0, kGapWorthSkipping); !band.isEmpty();
       band = staleRows(wanted, band.bottom() + 1, kGapWorthSkipping)) {
    painter.paint(band);
    rowsPainted_ += band.height();
  }
}

QRect Frame::staleRows(const RowSignatures& wanted, int from, int gap) const {
  const int rows = image_.height();
  while (from < rows && rows_[from] == wanted[from]) ++from;
  // With a gap of 16, stale rows 10, 20 and 40 give one band from 10 to 20 and another for 40.
  int end = from;
  for (int y = from; y < rows && y - end < gap; ++y) {
    if (rows_[y] != wanted[y]) end = y + 1;
  }
  return {0, from, image_.width(), end - from};
}

}  // namespace vexa::desktop
