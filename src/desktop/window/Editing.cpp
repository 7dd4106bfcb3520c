/*
 * Translates Qt's key, clipboard and input method events into calls on a text field. pressKey
 * tries shortcuts, then caret and editing keys, and takes what is left as typed text. compose puts
 * in finished text and shows the unfinished, while answerQuery reports the caret's place back to
 * the input method.
 */
#include "desktop/window/Editing.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

#include "host/ui/TextField.h"

namespace vexa::desktop {
namespace {

using Move = TextField::Move;

std::optional<Move> moveOf(int key) {
  switch (key) {
    case Qt::Key_Left: return Move::Left;
    case Qt::Key_Right: return Move::Right;
    case Qt::Key_Up: return Move::Up;
    case Qt::Key_Down: return Move::Down;
    case Qt::Key_Home: return Move::Start;
    case Qt::Key_End: return Move::End;
    default: return std::nullopt;
  }
}

// False when nothing is selected.
bool copy(const TextField& field) {
  const auto selected = field.selectedText();
  if (!selected.empty()) QGuiApplication::clipboard()->setText(QString::fromStdString(selected));
  return !selected.empty();
}

bool typesText(const QKeyEvent& key) {
  const auto shortcutKeys = key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  // Tab and similar keys carry a control character as their text, which must not end up in the
  // field.
  return !shortcutKeys && !key.text().isEmpty() && key.text().front().category() != QChar::Other_Control;
}

}  // namespace

void pressKey(TextField& field, const QKeyEvent& key) {
  // The shortcuts come before the plain keys: where Shift+Delete means Cut, the Delete branch
  // would otherwise take it.
  if (key.matches(QKeySequence::SelectAll)) {
    field.selectAll();
  } else if (key.matches(QKeySequence::Copy)) {
    copy(field);
  } else if (key.matches(QKeySequence::Cut)) {
    // Without a selection nothing may be erased, as this same call is what Backspace makes.
    if (copy(field)) field.erase(Move::Left);
  } else if (key.matches(QKeySequence::Paste)) {
    field.insert(QGuiApplication::clipboard()->text().toStdString());
  } else if (const auto move = moveOf(key.key())) {
    field.moveCaret(*move, key.modifiers().testFlag(Qt::ShiftModifier));
  } else if (key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete) {
    field.erase(key.key() == Qt::Key_Backspace ? Move::Left : Move::Right);
  } else if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
    field.pressReturn();
  } else if (typesText(key)) {
    field.insert(key.text().toStdString());
  }
}

void compose(TextField& field, const QInputMethodEvent& input) {
  if (!input.commitString().isEmpty()) field.insert(input.commitString().toStdString());
  // Set even when empty, which clears a composition that has just been committed.
  field.setComposition(input.preeditString().toStdString());
}

void answerQuery(const TextField* field, double zoom, QInputMethodQueryEvent& query) {
  query.setValue(Qt::ImEnabled, field != nullptr);
  if (!field) return;
  const auto caret = field->toScreen(field->caretRect());
  // At a zoom of 0.5 a caret at x 100 is reported at 50; its width stays one window unit.
  query.setValue(Qt::ImCursorRectangle, QRectF(caret.x * zoom, caret.y * zoom, 1, caret.height * zoom));
}

}  // namespace vexa::desktop
