/*
 * Implements the two horizontal pickers on a common list and cell. updateDataSource replaces the
 * entries and makes a first selection; a tap goes through the same select method, which moves the
 * mark, redraws the two rows concerned and reports the entry. The mark is kept in the entry
 * itself, so a cell only has to read its table to know how to draw its border.
 */
#include "pages/login/biz/avatar/AvatarPickers.h"

#include <random>

#include "host/navigation/Phone.h"

namespace vexa::login {
namespace {

// Between a cell's frame and what it holds.
constexpr double kFrameGap = 4;
constexpr double kLeftInset = 11;
constexpr Color kSelectedBorder = white(0, 0.2);

// The fastest-changing digits of the time come first.
uint32_t seedFrom(int64_t seconds) {
  // 1700000123 is reversed to "3210000071" and gives 321000; a second later it gives 421000. Six
  // digits always fit the result, and dropping the sign leaves nothing but digits to parse.
  auto digits = std::to_string(std::abs(seconds));
  std::ranges::reverse(digits);
  return std::stoul(digits.substr(0, 6));
}

}  // namespace

// Creates frame_, which bindData uses, so each kind of cell calls this in its autoInit.
void PickerCell::frameAround(const Ref<View>& inside, double side, double radius) {
  frame_ =
      ui().view()->size(side, side)->cornerRadius(radius)->bgColor(WHITE)->padding(Insets::all(kFrameGap));
  contentView = ui().view()->addView(frame_->gravity(Gravity::CenterY)->addView(inside->fillParent()));
}

void PickerCell::bindData(const Table& data) {
  data_ = data;
  const bool selected = data["selected"].flag();
  selected ? selectedCell() : unselectedCell();
  // An unselected cell has a border of the same width in the frame's own white, so it can't be
  // seen.
  frame_->border(1.5, selected ? kSelectedBorder : WHITE);
  draw(data);
}

void AvatarBgColorCell::autoInit() {
  // The frame of 50 less a gap of 4 on both sides leaves 42, and a radius of 21 makes that a
  // circle.
  disc_ = ui().view()->cornerRadius(21);
  frameAround(disc_, 50, 24);
}

void AvatarBgColorCell::draw(const Table& data) {
  disc_->bgColor(StringRGB(data["color"], context().console));
}

void AvatarFaceCell::autoInit() {
  picture_ = ui().image()->cornerRadius(25)->contentMode(ContentMode::AspectFill)->bgColor(WHITE_240);
  frameAround(picture_, 98, 29);
}

void AvatarFaceCell::draw(const Table& data) {
  picture_->image(data["icon"].text());
}

void PickerList::build(PickCallback callback, double height, double spacing) {
  callback_ = std::move(callback);
  contentView = list_ =
      ui().list(Axis::Horizontal)->size(kMatch, height)->spacing(spacing)->padding({.left = kLeftInset});
  createAdapter(*list_);
}

void PickerList::createAdapter(ListView& tableView) {
  // The list counts rows from 0 and select counts from 1, hence the added 1 on a tap.
  tableView.rowCount(bound([this](size_t) { return dataSource.size(); }))
      ->cell<PickerCell>("", bound([this] { return makeCell(); }),
                         bound([this](PickerCell& cell, IndexPath at) { cell.bindData(dataSource[at.row]); }))
      ->onSelect(bound([this](IndexPath at) { select(at.row + 1); }));
}

void PickerList::updateDataSource(std::vector<Table> entries) {
  dataSource = std::move(entries);
  // The old number may lie beyond the end of the new entries, and select would use it as an index.
  currentSelectedRow.reset();
  // The list has to take in the new rows before select reloads single ones.
  list_->reloadData();
  // An entry may bring its mark from an earlier list.
  for (const auto& entry : dataSource) {
    if (entry["selected"].flag()) entry.set("selected", false);
  }
  if (!dataSource.empty()) select(firstSelection());
}

void PickerList::select(size_t row) {
  // With row 2 selected, select(4) clears dataSource[1] and marks dataSource[3]. Choosing the same
  // row again clears and sets its mark, and reports it once more.
  if (const auto earlier = std::exchange(currentSelectedRow, row)) {
    dataSource[*earlier - 1].set("selected", false);
    list_->reloadRow({0, *earlier - 1});
  }
  const Table entry = dataSource[row - 1].set("selected", true);
  list_->reloadRow({0, row - 1});
  if (callback_) callback_(entry);
}

void ChangeBgListTable::autoInit(PickCallback callback) {
  build(std::move(callback), 53, 4.5);
}

size_t ChangeBgListTable::firstSelection() const {
  const uint64_t bits =
      context().IS_IOS ? std::mt19937_64(seedFrom(context().now()))() : context().phone.services.random();
  // The result runs from 1 to the number of entries: bits of 10 with 4 entries give 3. The list
  // must not be empty, which updateDataSource checks before it calls.
  return 1 + bits % dataSource.size();
}

void ChangeFaceListTable::autoInit(PickCallback callback) {
  build(std::move(callback), 100, 0.5);
  // The margin can only be set after build, which creates contentView.
  contentView->marginTop(11);
}

}  // namespace vexa::login
