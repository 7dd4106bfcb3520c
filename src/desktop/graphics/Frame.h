#pragma once

#include <QImage>

#include "desktop/graphics/RowSignatures.h"

namespace vexa::desktop {

// The screen's pixels, kept from one frame to the next. A row that looks as it did is left alone, one that
// has only scrolled is copied, and just the rest is painted.
class Frame {
 public:
  Frame(Size points, double pixelRatio);

  // Brings the pixels up to what `draw` draws, and gives the part of them that has changed.
  QRect update(const std::function<void(Canvas&)>& draw);

  const QImage& image() const { return image_; }
  double pixelRatio() const { return pixelRatio_; }
  // By the last update.
  int rowsPainted() const { return rowsPainted_; }

 private:
  void copyScrolledRows(const RowSignatures& wanted);
  void paintOtherRows(const Scene& scene, const RowSignatures& wanted);
  // The rows from the first that is not as wanted, up to the last or to the first `gap` that all are.
  QRect staleRows(const RowSignatures& wanted, int from, int gap) const;

  double pixelRatio_;
  QImage image_;
  Scene scene_;
  RowSignatures rows_;
  int rowsPainted_ = 0;
};

}  // namespace vexa::desktop
