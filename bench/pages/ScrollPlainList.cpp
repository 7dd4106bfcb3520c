// A comment thread made of nothing but the toolkit: what scrolling costs before any page's code.

#include <fmt/format.h>

#include "PageBench.h"
#include "host/navigation/Window.h"
#include "host/ui/ListView.h"

namespace vexa::bench {
namespace {

// One row of the list: the constructor builds its views once, and `fill` only changes what they
// show.
class Row : public ViewObject {
 public:
  // Members are initialised in the order of their declaration, and `root_` takes in the other
  // five. It has to stay declared last, or it would be given views that do not exist yet.
  explicit Row(const Ui& ui)
      : avatar_(ui.view()->size(40, 40)->cornerRadius(20)->marginLeft(15)),
        name_(ui.label()->fontSize(13)->textColor(Color::grey(153))),
        text_(ui.label()->fontSize(15)->lines(0)->marginTop(4)),
        time_(ui.label()->fontSize(12)->textColor(Color::grey(170))->marginTop(4)),
        likes_(ui.label()->fontSize(12)->margin({.top = 5, .left = 330})),
        root_(
            ui.view()
                ->padding({.top = 25})
                ->addViews({avatar_, ui.column()->width(246)->marginLeft(64)->addViews({name_, text_, time_}),
                            likes_})) {}

  Ref<View> rootView() const override { return root_; }

  // Sets everything that depends on the index, so that a row filled a second time keeps nothing of
  // its earlier content. A new property that varies by row has to be set here too, for every
  // index.
  void fill(size_t index) {
    std::string text;
    for (size_t count = 0; count <= index % 3; ++count) text += "今天的晚霞真好看，下次一起去拍照吧。";
    // The red part runs from 120 to 230 in twelve steps and so fits its byte; row 25 gets 130.
    avatar_->bgColor({static_cast<uint8_t>(120 + index % 12 * 10), 170, 220});
    name_->text(fmt::format("膨友{}", index));
    text_->text(text + std::to_string(index));
    time_->text(fmt::format("{}分钟前", index % 59));
    likes_->text(fmt::format("♡ {}", index % 97));
  }

 private:
  Ref<View> avatar_;
  Ref<Label> name_;
  Ref<Label> text_;
  Ref<Label> time_;
  Ref<Label> likes_;
  Ref<View> root_;
};

// Opens no page: the list goes straight into the root of the screen and fills it, so it lies under
// the middle, where `measureScrolling` turns the wheel.
void ScrollPlainList(benchmark::State& state) {
  PageBench bench;
  const auto ui = bench.phone().screen.ui();
  // The lambdas hold copies of `ui` and of the row count, because the list calls them later, as it
  // scrolls.
  bench.phone().screen.root().addView(ui.list()
                                          ->fillParent()
                                          ->bgColor(Color::grey(245))
                                          ->rowCount([rows = state.range(0)](size_t) { return rows; })
                                          ->cell<Row>(
                                              "", [ui] { return std::make_shared<Row>(ui); },
                                              [](Row& row, IndexPath at) { row.fill(at.row); }));
  bench.measureScrolling(state);
}
BENCHMARK(ScrollPlainList)->Apply(scrollingRuns);

}  // namespace
}  // namespace vexa::bench
