#pragma once

#include <QEvent>

class QInputMethodEvent;
class QInputMethodQueryEvent;
class QKeyEvent;

namespace vexa {
class TextField;
}

// What the desktop's keyboard, clipboard and input method do to a focused field.
namespace vexa::desktop {

void pressKey(TextField& field, const QKeyEvent& key);
void compose(TextField& field, const QInputMethodEvent& input);
// Tells the input method where the caret is. `field` may be null; `zoom` takes points to the window's units.
void answerQuery(const TextField* field, double zoom, QInputMethodQueryEvent& query);

}  // namespace vexa::desktop
