#pragma once

#include "host/ui/ImageView.h"
#include "host/ui/Label.h"
#include "host/ui/LinearLayout.h"
#include "host/ui/View.h"

namespace vexa {

class ListView;
class ScrollView;
class Spinner;
class TextField;
class VectorPlayer;
class VideoView;
class Wheel;

// Makes a page's views. They end with the page: afterwards they still paint, but call nothing back.
//
//   ui.column()->width(kMatch)->addViews({
//       ui.image(address)->size(40, 40)->cornerRadius(20),
//       ui.label("你好")->fontSize(16)->marginTop(8),
//   });
class Ui {
 public:
  explicit Ui(Ref<Stage> stage) : stage_(std::move(stage)) {}

  Ref<View> view() const;
  Ref<LinearLayout> row() const;
  Ref<LinearLayout> column() const;
  Ref<Label> label(std::string_view text = {}) const;
  Ref<ImageView> image(std::string_view address = {}) const;
  Ref<TextField> textField() const;
  Ref<ScrollView> scrollView(Axis axis = Axis::Vertical) const;
  // A table; with `columns` a collection or a waterfall.
  Ref<ListView> list(Axis axis = Axis::Vertical) const;
  Ref<ListView> pager() const;
  Ref<Wheel> wheel() const;
  Ref<VideoView> video() const;
  Ref<VectorPlayer> vectorPlayer() const;
  Ref<Spinner> spinner(Color color = Color::grey(120)) const;

  // The size that a label would give this text, on as many lines as it needs.
  Size measureText(const RichText& text, const Font& font, double maxWidth = kUnbounded) const;

  Stage& stage() const { return *stage_; }

 private:
  Ref<Stage> stage_;
};

}  // namespace vexa
