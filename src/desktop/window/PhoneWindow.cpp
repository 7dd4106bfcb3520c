/*
 * Shows the phone's screen in a window of fixed size and passes the window's input to the phone.
 * Each input goes through the pacer as a turn, and the pacer later calls showFrame, which paints
 * into a kept frame and copies the changed rows to the backing store. Positions are divided by the
 * zoom on their way in. The input actions capture by reference, so they rely on the pacer running
 * them before feed returns.
 */
#include "desktop/window/PhoneWindow.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include "desktop/window/Editing.h"
#include "host/ui/TextField.h"

namespace vexa::desktop {
namespace {

// What the window's own title bar may need.
constexpr int kDecorationHeight = 48;
// The wheel reports 120 for a notch.
constexpr double kPointsPerWheelUnit = 0.6;

}  // namespace

PhoneWindow::PhoneWindow(App& app)
    : app_(app), phone_(app.phone()), pacer_(app, [this] { return showFrame(); }) {
  setTitle("Vexa");
  fitScreen();
  connect(this, &QWindow::screenChanged, this, &PhoneWindow::fitScreen);
}

void PhoneWindow::fitScreen() {
  if (!screen()) return;
  const QSizeF points(phone_.device.screenWidth, phone_.device.screenHeight);
  const double room = screen()->availableSize().height() - kDecorationHeight;
  // With 600 units of room, a phone of 400 by 800 points gets the factor 0.75 and a window of 300
  // by 600. The factor stays between 0.5 and 1, so on a very low screen the window may still be
  // too tall.
  const auto fitted = (points * qBound(0.5, room / points.height(), 1.0)).toSize();
  setMinimumSize(fitted);
  setMaximumSize(fitted);
  resize(fitted);
  // Uses the rounded width, so that it agrees with what showFrame works out from zoom().
  app_.graphics().setPixelRatio(fitted.width() / points.width() * devicePixelRatio());
}

void PhoneWindow::exposeEvent(QExposeEvent*) {
  // Dropping the frame forces a full repaint, even if the phone itself has nothing new to paint.
  frame_.reset();
  if (showFrame() && onShown) onShown();
  pacer_.wake();
}

bool PhoneWindow::showFrame() {
  if (!isExposed()) return false;
  const double pixelRatio = zoom() * devicePixelRatio();
  // A changed size or pixel ratio makes the old pixels useless, so both the frame and the store
  // are made anew.
  const bool fits = frame_ && frame_->pixelRatio() == pixelRatio && store_.size() == size();
  if (!fits) {
    frame_.emplace(Size{width() / zoom(), height() / zoom()}, pixelRatio);
    store_.resize(size());
  }
  if (!fits || phone_.screen.needsPaint()) {
    present(app_.paint(*frame_));
    followFocus();
  }
  return true;
}

void PhoneWindow::present(const QRect& pixels) {
  if (pixels.isEmpty()) return;
  const double ratio = devicePixelRatio();
  // Widened to whole window units: at a ratio of 1.5, pixel rows 10 to 20 become units 6 to 14.
  // Rounding inwards would leave stale edges.
  const auto area = QRectF(0, pixels.y() / ratio, width(), pixels.height() / ratio).toAlignedRect();
  store_.beginPaint(area);
  QPainter painter(store_.paintDevice());
  painter.setClipRect(area);
  // Undoes the painter's own device scaling, so that the frame's pixels land one to one.
  painter.scale(1 / ratio, 1 / ratio);
  painter.drawImage(0, 0, frame_->image());
  painter.end();
  store_.endPaint();
  store_.flush(area);
}

// What was being composed for one field must not land in the next.
void PhoneWindow::followFocus() {
  const auto field = phone_.screen.focusedField();
  const bool moved = std::exchange(editing_, field).lock() != field;
  if (moved) QGuiApplication::inputMethod()->reset();
  if (moved || field) QGuiApplication::inputMethod()->update(Qt::ImEnabled | Qt::ImCursorRectangle);
}

bool PhoneWindow::event(QEvent* event) {
  if (event->type() == QEvent::InputMethodQuery) {
    answerQuery(phone_.screen.focusedField().get(), zoom(), static_cast<QInputMethodQueryEvent&>(*event));
    return true;
  }
  if (event->type() == QEvent::InputMethod) {
    pacer_.feed([&] {
      if (const auto field = phone_.screen.focusedField())
        compose(*field, static_cast<QInputMethodEvent&>(*event));
    });
    return true;
  }
  return QWindow::event(event);
}

void PhoneWindow::mousePressEvent(QMouseEvent* event) {
  // Finishes a composition while its field still has the focus; once the touch has moved the
  // focus, followFocus would discard it.
  QGuiApplication::inputMethod()->commit();
  if (event->button() == Qt::LeftButton) pacer_.feed([&] { phone_.touch.down(pointOf(*event)); });
  if (event->button() == Qt::BackButton) pacer_.feed([&] { phone_.navigator.back(); });
}

void PhoneWindow::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons().testFlag(Qt::LeftButton)) pacer_.feed([&] { phone_.touch.move(pointOf(*event)); });
}

void PhoneWindow::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pacer_.feed([&] { phone_.touch.up(pointOf(*event)); });
}

// A touchpad reports pixels; with Shift the wheel scrolls sideways.
void PhoneWindow::wheelEvent(QWheelEvent* event) {
  auto turn = event->pixelDelta().isNull() ? QPointF(event->angleDelta()) * kPointsPerWheelUnit
                                           : QPointF(event->pixelDelta()) / zoom();
  // One notch gives 120 units, so 72 points; Shift turns (0, 72) into (72, 0).
  if (event->modifiers().testFlag(Qt::ShiftModifier)) turn = turn.transposed();
  pacer_.feed([&] { phone_.touch.wheel(pointOf(*event), {-turn.x(), -turn.y()}); });
}

void PhoneWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Q && event->modifiers() == Qt::ControlModifier) return QGuiApplication::quit();
  pacer_.feed([&] {
    if (event->key() == Qt::Key_Escape) {
      // Holding Esc goes back only once.
      if (!event->isAutoRepeat()) phone_.navigator.back();
    } else if (const auto field = phone_.screen.focusedField()) {
      pressKey(*field, *event);
    }
  });
}

Point PhoneWindow::pointOf(const QSinglePointEvent& event) const {
  return {event.position().x() / zoom(), event.position().y() / zoom()};
}

}  // namespace vexa::desktop
