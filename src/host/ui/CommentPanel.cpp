/*
 * Builds a bar with a text field and a send button, and refits it to the keyboard and the text.
 * The field's focus is the only open state: `show` and `dismiss` act on the field, and its focus
 * listener rearranges the bar.
 */
#include "host/ui/CommentPanel.h"

#include "host/ui/Screen.h"
#include "host/ui/TextField.h"

namespace vexa {
namespace {

constexpr double kFieldHeight = 40;
constexpr double kSide = 15;
constexpr double kGap = 10;
constexpr double kIdleAlpha = 0.25;
constexpr Color kWhite = Color::grey(255);

}  // namespace

Ref<CommentPanel> CommentPanel::make(const Ui& ui, const Ref<View>& container) {
  auto panel = std::make_shared<CommentPanel>();
  panel->build(ui);
  // `bar_` is null until `build` has run, so the panel is added only afterwards.
  if (container) container->addView(panel);
  return panel;
}

void CommentPanel::build(const Ui& ui) {
  field_ = ui.textField()
               ->font({}, 15)
               ->height(kFieldHeight)
               ->weight(1)
               ->padding(Insets::xy(16, 0))
               ->bgColor(Color::grey(245))
               ->cornerRadius(kFieldHeight / 2)
               ->onReturn(bound([this] { send(); }))
               ->onChange(bound([this](const std::string&) { arrange(); }))
               ->onFocus(bound([this](bool) {
                 // The padding changes first, so that the listener finds the bar already refitted.
                 arrange();
                 if (onHeightChanged) onHeightChanged();
               }));
  sendButton_ = ui.label("发送")
                    ->font("PingFangSC-Medium", 14)
                    ->textColor(kWhite)
                    ->textAlign(TextAlign::Center)
                    ->size(64, kFieldHeight)
                    ->marginLeft(kGap)
                    ->bgColor(Color::grey(0))
                    ->cornerRadius(kFieldHeight / 2)
                    ->onClick(bound([this] { send(); }));
  bar_ = ui.row()
             ->width(kMatch)
             ->gravity(Gravity::Bottom)
             ->bgColor(kWhite)
             ->corners(Corners::top(20))
             ->swallowsTouches()
             ->addViews({field_, sendButton_});
  arrange();
}

void CommentPanel::arrange() {
  const Device& device = bar_->screen().device();
  // The larger of the two, not their sum. With an indicator of 34 and a keyboard of 300, the
  // bottom padding is 310 while open and 44 while closed.
  const double below = std::max(device.homeIndicatorHeight, isShowing() ? device.keyboardHeight : 0);
  const bool blank = field_->text().empty();
  bar_->padding({kGap, kSide, kGap + below, kSide});
  // Closed and blank hides the button; open and blank shows it pale; any text shows it in full.
  sendButton_->gone(blank && !isShowing())->alpha(blank ? kIdleAlpha : 1);
}

void CommentPanel::send() {
  // Blank text is passed on as well, so the listener has to deal with it.
  if (onSend) onSend(std::string(field_->text()));
}

void CommentPanel::show() {
  field_->requestFocus();
}

void CommentPanel::dismiss() {
  field_->dismissKeyboard();
}

bool CommentPanel::isShowing() const {
  return field_->isFocused();
}

void CommentPanel::setText(std::string_view text) {
  field_->text(text);
}

void CommentPanel::setPlaceholder(std::string_view text) {
  field_->placeholder(text);
}

}  // namespace vexa
