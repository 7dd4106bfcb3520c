/*
 * Sends Qt events straight to a PhoneWindow and checks what the phone behind it does. Tests open
 * blank pages, add views to them and then click, type or scroll. Positions are given in phone
 * units and scaled by the window's zoom on the way in. What takes real time, such as falling
 * asleep or playing a clip, is awaited by running the event loop until a condition holds.
 */
#include <QClipboard>
#include <QKeyEvent>
#include <QScreen>

#include "../support/DesktopTest.h"
#include "desktop/window/PhoneWindow.h"
#include "desktop/window/SystemMedia.h"
#include "host/navigation/Window.h"
#include "host/ui/Scroller.h"
#include "host/ui/TextField.h"
#include "support/inspect/Inspector.h"

// Qt's media backend never frees some of what it takes from ffmpeg.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libavutil";
}

namespace vexa::desktop {
namespace {

using testing::ElementsAre;

class RealWindow : public DesktopTest {
 protected:
  RealWindow() {
    // The screen has no content of its own, so a test finds just the views that it adds.
    phone.registry.screens["blank"] = {"Blank", [](Window&) { return nullptr; }};
    window.show();
  }

  Window& openBlank() {
    phone.navigator.open(Goto{"blank"}.toString(), Transition::None);
    phone.settle();
    return *phone.navigator.top();
  }
  // Sets no time limit, so pass a condition that is sure to come true.
  static void runUntil(const std::function<bool()>& reached) {
    // The beat ends each wait, also when the last event was the awaited one.
    QTimer beat;
    beat.start(10);
    while (!reached()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  // sendEvent delivers before it returns and takes no ownership, so a temporary will do and its
  // effect can be checked on the next line.
  void send(QEvent&& event) { QCoreApplication::sendEvent(&window, &event); }
  void press(int key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {}) {
    send(QKeyEvent(QEvent::KeyPress, key, modifiers, text));
  }
  void click(Point point) {
    const auto at = QPointF(point.x, point.y) * window.zoom();
    send(QMouseEvent(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, {}));
    send(QMouseEvent(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, {}, {}));
  }
  // Waits for the window to sleep first, so that the target is not located while the page is still
  // moving.
  void tap(std::string_view target) {
    runUntil([&] { return window.isAsleep(); });
    click(test::locate(phone, target).value().point);
  }

  // The order matters: the app is built with the opener of media, and phone and window refer to
  // the app. Destruction runs the other way round.
  SystemMedia media;
  App app{{{.dataFolder = folder}, media.opener()}};
  Phone& phone = app.phone();
  PhoneWindow window{app};
};

TEST_F(RealWindow, FitsALowScreenAndStillTakesTouchesWhereThingsAre) {
  // A precondition: on a screen of 812 or more the window would not have to shrink and the checks
  // below would show nothing.
  ASSERT_LT(window.screen()->availableSize().height(), 812);
  EXPECT_LT(window.height(), window.screen()->availableSize().height());
  EXPECT_NEAR(window.height() / window.zoom(), 812, 2);

  std::vector<std::string> heard;
  auto& page = openBlank();
  for (const auto gravity : {Gravity::Left, Gravity::Right | Gravity::Bottom}) {
    // The label counts the taps heard so far, so the second one reads "1" only if the first tap
    // arrived.
    const auto text = std::to_string(heard.size());
    page.addView(page.ui().label(text)->gravity(gravity)->onClick([&heard, text] { heard.push_back(text); }));
    tap(text);
  }
  EXPECT_THAT(heard, ElementsAre("0", "1"));
}

TEST_F(RealWindow, ScrollsByTheWheelAndGoesBackByEsc) {
  // Two pages are opened so that Esc has one to close and one to leave.
  openBlank();
  auto& page = openBlank();
  const auto scroller = page.ui().scrollView()->fillParent()->addView(page.ui().view()->size(100, 5000));
  page.addView(scroller);
  phone.settle();

  send(QWheelEvent({50, 50}, {50, 50}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false));
  EXPECT_EQ(scroller->scrollOffset(), 72);
  press(Qt::Key_Escape);
  EXPECT_EQ(phone.navigator.stack().size(), 1);
}

TEST_F(RealWindow, EditsWithKeysClipboardAndInputMethod) {
  auto& page = openBlank();
  const auto field = page.ui().textField()->placeholder("昵称")->size(200, 40)->marginTop(100);
  page.addView(field);
  tap("昵称");
  // The tab must not become text. Shift+Left then selects "c", which the cut moves to the
  // clipboard, leaving "ab". Pasting at the start gives "cab" with the caret after "c", and Delete
  // takes the "a": "cb".
  for (const auto* letter : {"a", "b", "c", "\t"}) press(Qt::Key_unknown, {}, letter);
  press(Qt::Key_Left, Qt::ShiftModifier);
  press(Qt::Key_X, Qt::ControlModifier, "x");
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "c");
  press(Qt::Key_Home);
  press(Qt::Key_V, Qt::ControlModifier, "v");
  press(Qt::Key_Delete);
  EXPECT_EQ(field->text(), "cb");

  // Text still being composed stays out of text(); the commit enters at the caret, between "c" and
  // "b".
  send(QInputMethodEvent("ni", {}));
  EXPECT_EQ(field->text(), "cb");
  QInputMethodEvent commit;
  commit.setCommitString("你");
  send(std::move(commit));
  EXPECT_EQ(field->text(), "c你b");

  QInputMethodQueryEvent query(Qt::ImEnabled | Qt::ImCursorRectangle);
  QCoreApplication::sendEvent(&window, &query);
  EXPECT_TRUE(query.value(Qt::ImEnabled).toBool());
  // The field begins at 100 and is 40 high, so a caret in its middle is centred on 120.
  EXPECT_NEAR(query.value(Qt::ImCursorRectangle).toRectF().center().y() / window.zoom(), 120, 2);
}

TEST_F(RealWindow, SleepsOnceTheScreenIsStillAndWakesForAChange) {
  phone.services.session.signIn({"10001", "session"});
  app.start();
  phone.settle();
  app.background().finish();
  runUntil([&] { return window.isAsleep(); });
  EXPECT_FALSE(phone.screen.needsPaint());

  phone.screen.root().bgColor(Color::grey(1));
  // No events run between the change and this check, so the window must already count as awake
  // when bgColor returns.
  EXPECT_FALSE(window.isAsleep());
}

TEST_F(RealWindow, PlaysAPackagedClipToItsEndAndFailsForAMissingOne) {
  using Event = MediaPlayer::Event;
  std::vector<Event> events;
  const auto playUntilOver = [&](MediaPlayer& player) {
    events.clear();
    player.play();
    // Relies on the order of the enum: Ended and Failed must not come before Ended, while Started
    // and Frame must.
    runUntil([&] { return !events.empty() && events.back() >= Event::Ended; });
  };
  const auto hear = [&](Event event) { events.push_back(event); };

  const auto player = app.graphics().openMedia("create_head_male_step_1", hear);
  media.begin();
  // The second round shows that a player which has ended can be played again.
  for (int time = 0; time < 2; ++time) {
    playUntilOver(*player);
    EXPECT_EQ(events.front(), Event::Started);
    EXPECT_THAT(events, testing::Contains(Event::Frame));
    EXPECT_EQ(events.back(), Event::Ended);
    EXPECT_NE(player->frame(), nullptr);
  }

  // The temporary player lives until the whole call is over, so it is still there while the events
  // are awaited.
  playUntilOver(*app.graphics().openMedia("no_such_clip", hear));
  EXPECT_THAT(events, ElementsAre(Event::Failed));
  playUntilOver(*app.graphics().openMedia(phone.settings.contentHost + "/web/help.html", hear));
  EXPECT_EQ(events.back(), Event::Failed);
}

}  // namespace
}  // namespace vexa::desktop
