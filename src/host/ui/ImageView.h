#pragma once

#include "host/ui/View.h"

namespace vexa {

enum class ContentMode { Stretch = 0, AspectFit = 1, AspectFill = 2 };

// Draws a picture into a rounded area as the mode says.
void drawFitted(Canvas& canvas, const Ref<const Picture>& picture, ContentMode mode, const Rect& area,
                const Corners& corners);

// A picture by its address, fitted by aspect until told otherwise. It loads when it is first laid out, at
// the size it is shown in; with a wrapping width or height it takes that from the picture.
class ImageView : public Setters<ImageView, View> {
 public:
  using Setters::Setters;

  // The earlier picture goes at once; an empty address shows none.
  Ref<ImageView> image(std::string_view address);
  Ref<ImageView> contentMode(ContentMode value);
  // Hears whether each picture could be loaded.
  Ref<ImageView> onLoad(std::function<void(bool ok)> listener);

  const std::string& image() const { return address_; }
  bool hasPicture() const { return picture_ != nullptr; }

 protected:
  Size layOutContent(const Limits& room) override;
  void paintContent(Canvas& canvas) override;

 private:
  void load(Size shown);
  void report(bool ok);

  std::string address_;
  ContentMode mode_ = ContentMode::AspectFit;
  std::function<void(bool)> onLoad_;
  Ref<const Picture> picture_;
  std::optional<Size> requested_;
  // Tells the latest load from earlier ones.
  int generation_ = 0;
};

}  // namespace vexa
