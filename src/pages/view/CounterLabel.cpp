/*
 * Shows a number as text cut into characters, one slot for each, so that a slot whose character
 * stays the same can stand still while its neighbours roll. The counting methods first update the
 * stored count, then format it, hand the pieces to the slots and blank the slots left over. Slots
 * are made on demand and kept for reuse. The default text is not cut up: it goes whole into the
 * first slot.
 */
#include "pages/view/CounterLabel.h"

#include <fmt/format.h>

#include "pages/util/StringUtils.h"

namespace vexa {
namespace {

constexpr double kHeight = 40;
constexpr double kLabelHeight = 20;
constexpr double kRestingTop = 10;
constexpr size_t kLabelsPerSlot = 3;
constexpr Timing kRoll{.duration = 0.25, .easing = Easing::InOut};
constexpr double kClearSeconds = 0.15;

// The tops within the slot between which the two labels move.
struct Roll {
  double outFrom;
  double outTo;
  double inFrom;
};
// Going up, the old label moves from top 10 to -15 while the new one comes from 35 to 10.
constexpr Roll kUp{kRestingTop, -15, 35};
constexpr Roll kDown{0, 25, -15};

}  // namespace

// One character slot. The first of its labels is the current one, and the last is the next to be reused.
class CounterLabel::SubLabel : public BaseView {
 public:
  // Empty while the slot is blank.
  std::string text;

  void autoInit(Font font, Color norColor, Color selColor) {
    font_ = std::move(font);
    norColor_ = norColor;
    selColor_ = selColor;
    contentView = ui().view()->height(kHeight);
  }

  // Changes the text in place, without a roll. `resetFrame` also stops a roll in progress and puts
  // the label back at rest, fully opaque.
  void setText(std::string_view value, bool resetFrame = false) {
    text = value;
    const auto current = currentLabel()->text(text);
    if (context().package.sharedViews.compactLike) setSelected(false);
    if (resetFrame) current->offset(0, 0)->alpha(1)->stopAnimation();
  }

  void setSelected(bool sel) { currentLabel()->textColor(sel ? selColor_ : norColor_); }

  void increase(bool sel, const std::string& value, bool doAnimation) {
    // The roll comes before the text is written, because it makes another label current: the new
    // character must land on the incoming label. From 129 to 130 the first slot keeps still and
    // the other two roll.
    if (std::exchange(text, value) != value && doAnimation) roll(kUp);
    currentLabel()->text(text);
    setSelected(sel);
  }

  void decrease(bool sel, const std::string& value, bool doAnimation) {
    const bool changed = std::exchange(text, value) != value;
    // `text` already holds the new value here, so a slot that is becoming blank does not roll.
    const bool rolls = changed && doAnimation && !text.empty();
    if (rolls) roll(kDown);
    currentLabel()->text(text);
    if (rolls || !changed) setSelected(sel);
  }

 private:
  Ref<Label> currentLabel() { return labList_.empty() ? getNextLabel() : labList_.front(); }

  // Adds a label until there are three, then hands back the last in the list, the one that has
  // been out of use longest.
  Ref<Label> getNextLabel() {
    if (labList_.size() < kLabelsPerSlot) {
      labList_.push_back(label("", font_.size, norColor_, font_.name)
                             ->height(kLabelHeight)
                             ->marginTop(kRestingTop)
                             ->textAlign(TextAlign::Center));
      contentView->addView(labList_.back());
    }
    return labList_.back();
  }

  void roll(const Roll& way) {
    // Take the current label first: in a blank slot this creates it, and the next call then
    // creates a second one to roll in.
    const auto outgoing = currentLabel();
    const auto incoming = getNextLabel();
    // Offsets count from the resting top, which the margin already gives. For `kUp` the outgoing
    // label goes from 0 to -25 and the incoming one from 25 to 0.
    outgoing->offset(0, way.outFrom - kRestingTop)
        ->alpha(1)
        ->animateTo({.alpha = 0, .offset = Point{0, way.outTo - kRestingTop}}, kRoll);
    incoming->offset(0, way.inFrom - kRestingTop)
        ->alpha(0)
        ->animateTo({.alpha = 1, .offset = Point()}, kRoll);
    // With three labels, two more quick rolls make this one current again, and clearing it then
    // would wipe the character on show.
    scope().delay(kClearSeconds, bound([this, outgoing] {
                    if (outgoing != currentLabel()) outgoing->text("");
                  }));
    // Moves the incoming label to the front: A, B, C becomes C, A, B, so B is the next to be
    // reused.
    std::rotate(labList_.begin(), labList_.end() - 1, labList_.end());
  }

  std::vector<Ref<Label>> labList_;
  Font font_;
  Color norColor_;
  Color selColor_;
};

CounterLabel::Number CounterLabel::formatNumber(int64_t num, bool compact) {
  if (compact && num >= 10'000) {
    // Rounds to the nearest thousand: 12,345 gives (123 + 5) / 10 = 12, shown as 1.2, and 12,500
    // gives 13, shown as 1.3.
    const int64_t thousands = (num / 100 + 5) / 10;
    return {true, fmt::format("{}.{}万", thousands / 10, thousands % 10)};
  }
  // Cuts off instead of rounding, and pads to two digits: 12,399 gives 1.23w and 10,500 gives
  // 1.05w.
  if (num >= 10'000) return {true, fmt::format("{}.{:02}w", num / 10'000, num / 100 % 100)};
  if (!compact && num >= 1'000) return {true, fmt::format("{}.{:02}k", num / 1'000, num / 10 % 100)};
  return {false, std::to_string(num)};
}

void CounterLabel::autoInit(std::string defaultText, std::string_view fontName, double fontSize) {
  defaultText_ = std::move(defaultText);
  font_ = {std::string(fontName), fontSize};
  contentView = ui().row()->height(kHeight);
}

Ref<CounterLabel> CounterLabel::textColor(std::optional<Color> norColor, std::optional<Color> selColor) {
  ensure(norColor.has_value(), "普通态颜色不能为nil");
  norColor_ = *norColor;
  selColor_ = selColor.value_or(*norColor);
  return refTo(this);
}

Ref<CounterLabel> CounterLabel::setCount(std::optional<int64_t> num) {
  // Blanks all slots first, so a shorter text leaves no old characters behind it.
  blankFrom(0);
  count_ = num;
  if (num.value_or(0) == 0) {
    slot(0).setText(defaultText_, true);
  } else {
    const auto characters = strings::chars(number().text);
    for (size_t i = 0; i < characters.size(); ++i) slot(i).setText(characters[i]);
  }
  return refTo(this);
}

Ref<CounterLabel> CounterLabel::increase(int64_t cnt) {
  count_ = count_.value_or(0) + cnt;
  const auto [shortened, text] = number();
  const auto characters = strings::chars(text);
  for (size_t i = 0; i < characters.size(); ++i) slot(i).increase(true, characters[i], !shortened);
  blankFrom(characters.size());
  return refTo(this);
}

Ref<CounterLabel> CounterLabel::decrease() {
  // An unset count is not equal to 0, so it passes this test and becomes 0 below, which shows the
  // default text.
  if (count_ == 0) return refTo(this);
  count_ = count_.value_or(1) - 1;
  const auto [shortened, text] = number();
  const auto pieces = count_ == 0 ? std::vector{defaultText_} : strings::chars(text);
  for (size_t i = 0; i < pieces.size(); ++i) slot(i).decrease(false, pieces[i], !shortened);
  // From 100 to 99 two slots roll and the third is blanked at once.
  blankFrom(pieces.size());
  return refTo(this);
}

Ref<CounterLabel> CounterLabel::setSelected(bool sel) {
  for (const auto& each : list_) each->setSelected(sel);
  return refTo(this);
}

void CounterLabel::resetDefaultText(std::string text) {
  // The default text is recognised by comparison, so this must run before the stored one is
  // replaced. The check for an empty list keeps `slot` from creating a slot too early.
  if (!list_.empty() && slot(0).text == defaultText_) slot(0).setText(text, true);
  defaultText_ = std::move(text);
}

CounterLabel::Number CounterLabel::number() const {
  return formatNumber(count_.value_or(0), context().package.sharedViews.compactLike);
}

CounterLabel::SubLabel& CounterLabel::slot(size_t index) {
  while (list_.size() <= index) {
    contentView->addView(list_.emplace_back(make<SubLabel>(font_, norColor_, selColor_)));
  }
  return *list_[index];
}

void CounterLabel::blankFrom(size_t index) {
  for (; index < list_.size(); ++index) list_[index]->setText("");
}

}  // namespace vexa
