/*
 * Shows memory items in a two-column grid and opens what a tapped one leads to. autoInit computes
 * the item size, setUp builds the list from it for one mode, and updateDatas replaces the items
 * that the list's callbacks read. The size must therefore be known before setUp, whereas items may
 * arrive before or after it.
 */
#include "pages/view/feed/MemoryStentilListView.h"

#include <cmath>

namespace vexa {
namespace {

constexpr char kCellId[] = "CellId";
constexpr Size kDesignItem{169, 300};
constexpr double kShadeHeight = 120;
constexpr double kInset = 15;
constexpr double kRowSpacing = 8;
constexpr double kCellInset = 10;
constexpr Size kButton{66, 28};

// One grid cell: two stacked pictures, a shade and two lines of text. The mode is fixed when the
// cell is made, while fill can be called again with another item.
class MemoryCell : public BaseView {
 public:
  void autoInit(MemoryStentilListView::Mode mode) {
    const auto picture = [&] { return ui().image()->fillParent()->contentMode(ContentMode::AspectFill); };
    cover_ = picture()->bgColor(DARK_50);
    mask_ = picture();
    title_ = label("", 15, WHITE, PF_MEDIUM)->width(kMatch);
    subtitle_ = label("", 11, WHITE)->width(kMatch);
    const auto texts =
        ui().column()->width(kMatch)->gravity(Gravity::Bottom)->margin(Insets::xy(kCellInset, 12));
    contentView = ui().view()->cornerRadius(8)->clipToBounds(true)->addViews({
        cover_,
        mask_,
        icon("memory_shade.png")
            ->size(kMatch, kShadeHeight * context().kScreenScale)
            ->gravity(Gravity::Bottom)
            ->contentMode(ContentMode::Stretch),
        texts->addViews({title_, subtitle_}),
    });

    if (mode == MemoryStentilListView::Mode::TYPE_MEMORY) {
      title_->textAlign(TextAlign::Center);
      subtitle_->textAlign(TextAlign::Center);
    } else {
      // Keeps the texts clear of the button: 66 + 2 * 10 = 86 on the right, which is the button's
      // width with an inset on either side.
      texts->marginRight(kButton.width + 2 * kCellInset);
      contentView->addView(button());
    }
  }

  void fill(const MemoryItem& item) {
    title_->text(item.themeName);
    subtitle_->text(item.subtitle);
    cover_->image(item.coverUrl);
    mask_->image(item.coverMaskUrl);
    // Stored so that the button, whose handler is set once, follows the item filled in last.
    btnGoto_ = item.btnGoto;
  }

 private:
  Ref<View> button() {
    return label("剪同款", 12, WHITE, PF_MEDIUM)
        ->size(kButton.width, kButton.height)
        ->gravity(Gravity::Right | Gravity::Bottom)
        ->margin(Insets::xy(kCellInset, 16))
        ->textAlign(TextAlign::Center)
        ->cornerRadius(kButton.height / 2)
        ->bgColor(C4e7fff)
        ->onClick(bound([this] {
          if (!btnGoto_.empty()) window().open(btnGoto_);
        }));
  }

  Ref<ImageView> cover_;
  Ref<ImageView> mask_;
  Ref<Label> title_;
  Ref<Label> subtitle_;
  std::string btnGoto_;
};

}  // namespace

MemoryItem MemoryItem::from(const Value& record) {
  // The subtitle is durationText, with leftBottomText as the fallback.
  return {record["themeName"].toText(), record["durationText"].toText(record["leftBottomText"].toText()),
          record["coverUrl"].text(),    record["coverMaskUrl"].text(),
          record["action"].text(),      record["btnGoto"].text()};
}

void MemoryStentilListView::autoInit() {
  const double ratio = context().kScreenScale;
  // Rounded down to whole units: at a scale of 1.1 the width 169 becomes 185.9 and then 185.
  itemSize_ = {std::floor(kDesignItem.width * ratio), std::floor(kDesignItem.height * ratio)};
}

void MemoryStentilListView::setUp(Mode mode) {
  // The gap between the columns is what the two items and the side insets leave over. With a
  // screen width of 375 and a scale of 1 it is 375 - 2 * (169 + 15) = 7.
  const double between = std::floor(context().kScreenWidth - 2 * (itemSize_.width + kInset));
  collectionView = ui().list()
                       ->fillParent()
                       ->columns(2)
                       ->spacing(kRowSpacing, between)
                       ->padding({kInset, kInset, 0, kInset});
  // The count and the cells are read from items_ on each call, so the list needs only a reload
  // after a change.
  collectionView->rowCount(bound([this](size_t) { return items_.size(); }))
      ->reuseId([](IndexPath) { return kCellId; })
      ->rowLength([height = itemSize_.height](IndexPath) { return height; })
      ->cell<MemoryCell>(kCellId, bound([this, mode] { return make<MemoryCell>(mode); }),
                         bound([this](MemoryCell& cell, IndexPath at) { cell.fill(items_[at.row]); }))
      ->onSelect(bound([this](IndexPath at) { open(at.row); }));
}

void MemoryStentilListView::updateDatas(std::vector<MemoryItem> datas) {
  items_ = std::move(datas);
  // Before setUp there is no list to reload; the items are kept and read once it exists.
  if (collectionView) collectionView->reloadData();
}

void MemoryStentilListView::open(size_t row) {
  if (const auto& action = items_[row].action; !action.empty()) return window().open(action);
  // An item without an action goes to the native side by its position, counted from 1: row 0 is
  // sent as 1.
  context().openNative("shoot_photo_template_goto_lua", {{"template_position", row + 1}});
}

}  // namespace vexa
