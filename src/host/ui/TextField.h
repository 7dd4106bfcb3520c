#pragma once

#include "host/ui/View.h"

namespace vexa {

// Editable text. A single line is centred vertically and scrolls sideways; several start at the top.
class TextField : public Setters<TextField, View> {
 public:
  enum class Move { Left, Right, Up, Down, Start, End };

  explicit TextField(Ref<Stage> stage);

  // Also reports the change.
  Ref<TextField> text(std::string_view value);
  Ref<TextField> placeholder(std::string_view value);
  Ref<TextField> placeholderColor(Color value);
  Ref<TextField> font(std::string_view name, double size);
  Ref<TextField> textColor(Color value);
  Ref<TextField> textAlign(TextAlign value);
  Ref<TextField> cursorColor(Color value);
  Ref<TextField> multiline(bool value);
  // In characters; typing beyond it is cut off.
  Ref<TextField> maxLength(size_t value);
  Ref<TextField> digitsOnly(bool value);
  Ref<TextField> onChange(std::function<void(const std::string& text)> listener);
  // The return, done or send key. Without a listener it breaks the line, or leaves a single-line field.
  Ref<TextField> onReturn(Action listener);
  Ref<TextField> onFocus(std::function<void(bool focused)> listener);

  const std::string& text() const { return text_; }
  const std::string& placeholder() const { return placeholder_; }

  // Brings up the keyboard, and puts it away.
  void requestFocus();
  void dismissKeyboard();
  bool isFocused() const;

  // What the host's keyboard and pointer do to the focused field.

  // Replaces the selection.
  void insert(std::string_view typed);
  // Removes the selection, or else the character on that side of the caret.
  void erase(Move side);
  void moveCaret(Move move, bool selecting);
  void placeCaret(Point point, bool selecting);
  void selectAll();
  std::string selectedText() const;
  // What an input method is still composing; it shows at the caret and is no part of the text.
  void setComposition(std::string_view composing);
  void pressReturn();
  Rect caretRect() const;

  bool takesTap(Point) const override { return true; }
  void tap(Point point) override;

 protected:
  Size layOutContent(const Limits& room) override;
  void arrange(const Rect& content) override;
  void paintContent(Canvas& canvas) override;

 private:
  friend class Screen;
  void focusChanged(bool focused);
  void replace(size_t begin, size_t end, std::string_view with);
  void select(size_t anchor, size_t caret);
  Ref<TextField> reshape();
  size_t offsetAfter(Move move) const;
  Point textOrigin() const;
  bool showsPlaceholder() const { return text_.empty() && composition_.empty(); }

  std::string text_;
  std::string composition_;
  std::string placeholder_;
  TextStyle style_;
  Color placeholderColor_ = Color::grey(0, 0.3);
  Color cursorColor_;
  size_t maxLength_ = std::string::npos;
  bool digitsOnly_ = false;
  std::function<void(const std::string&)> onChange_;
  Action onReturn_;
  std::function<void(bool)> onFocus_;

  size_t anchor_ = 0;
  size_t caret_ = 0;
  Ref<const TextLayout> layout_;
  double shapedFor_ = 0;
  Point scrolled_;
};

}  // namespace vexa
