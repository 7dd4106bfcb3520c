/*
 * Works the controls of a blank page by touch, typed text and a clock moved by the test, and
 * records what they report. Most tests compare the whole list of reports, so a superfluous one
 * fails as surely as a missing one.
 */
#include "../BlankPage.h"
#include "host/ui/TextField.h"
#include "host/ui/VectorPlayer.h"
#include "host/ui/VideoView.h"
#include "host/ui/Wheel.h"

namespace vexa::test {
namespace {

using testing::ElementsAre;
using Controls = BlankPage;

TEST_F(Controls, AFieldEditsByCharactersWithinItsLimit) {
  std::vector<std::string> changes;
  const auto field = show(ui.textField()->size(200, 40)->placeholder("名字")->maxLength(4));
  field->onChange([&](const std::string& text) { changes.push_back(text); });

  phone.tap("名字");
  field->setComposition("ni");
  // Replaces the composition and is cut to four characters, "你好😀a". The "c" then finds no room and
  // reports no change.
  phone.type("你好😀ab");
  phone.type("c");
  field->moveCaret(TextField::Move::Left, false);
  field->erase(TextField::Move::Left);
  field->moveCaret(TextField::Move::Start, true);
  EXPECT_EQ(field->selectedText(), "你好");
  // One character stays beside the selection, so three fit: the line break turns into a space and
  // "三" is cut.
  phone.type("一\n二三");
  EXPECT_THAT(changes, ElementsAre("你好😀a", "你好a", "一 二a"));
}

TEST_F(Controls, TheKeyboardStaysBetweenFieldsAndGoesWithTheFocusedOne) {
  std::vector<double> heights;
  window.onKeyboard([&](bool, double height) { heights.push_back(height); });
  const auto second = ui.textField()->placeholder("second");
  show(ui.column()->addViews({ui.textField()->placeholder("first"), second}));

  phone.tap("first");
  phone.tap("second");
  second->removeFromSuper();
  phone.wait(0.1);
  // Moving from one field to the other reports nothing; removing the focused field closes the
  // keyboard.
  EXPECT_THAT(heights, ElementsAre(300, 0));
}

TEST_F(Controls, AWheelRestsOnARowAndWrapsOnlyWhenCyclic) {
  std::vector<size_t> rows;
  const auto wheel = show(ui.wheel()->size(100, 220)->items({"a", "b", "c", "d", "e", "f"}));
  wheel->onSelect([&](size_t row) { rows.push_back(row); });

  // Dragging down from row 0 has nowhere to go and reports nothing; the same way up reaches row 2.
  phone.drag({50, 60}, {50, 160});
  phone.drag({50, 160}, {50, 60});
  phone.tap("d");
  wheel->cyclic(true);
  // Goes four rows back from row 3, past the first, and so comes to rest on row 5 of the six.
  phone.drag({50, 20}, {50, 200});
  wheel->items({"a", "b"});
  EXPECT_THAT(rows, ElementsAre(2, 3, 5));
  EXPECT_EQ(wheel->selectedRow(), 1u);
}

TEST_F(Controls, APictureReportsOnlyItsLatestAddress) {
  std::vector<bool> loads;
  const auto picture = show(ui.image()->width(40)->onLoad([&](bool ok) { loads.push_back(ok); }));
  // This address is replaced before the phone settles, so its failure must go unreported.
  picture->image("missing.png");
  phone.host().screen.layOut();
  picture->image("there.png");
  phone.settle();
  EXPECT_THAT(loads, ElementsAre(true));
  EXPECT_EQ(picture->frame().height, 40);
}

TEST_F(Controls, AVectorAnimationEndsAfterItsLoopsNotCountingPauses) {
  int ended = 0;
  const auto player = show(ui.vectorPlayer()->size(10, 10)->loops(2));
  // Starting again drops this callback; had it run, ended would be 100 or more.
  player->start("first", [&] { ended += 100; });
  player->start("second", [&] { ++ended; });
  phone.wait(1.5);
  player->pause();
  phone.wait(5);
  player->resume();
  // Without the pause 1.9 seconds have been played here and 2.1 after the next wait, so the second
  // loop ends in between.
  phone.wait(0.4);
  EXPECT_EQ(ended, 0);
  phone.wait(0.2);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(phone.clock.wantsFrames());
}

TEST_F(Controls, AVideoLoopsUntilItsPageCloses) {
  using Event = VideoView::Event;
  std::vector<Event> events;
  show(ui.video()->source("clip")->loops(true)->onEvent([&](Event event) {
    events.push_back(event);
  }))->play();
  phone.wait(1.5);
  window.close();
  phone.wait(5);
  // The clip restarts once within 1.5 seconds; closing the page stops it without a further event.
  EXPECT_THAT(events, ElementsAre(Event::Started, Event::Repeated, Event::Started));
  EXPECT_EQ(phone.clock.untilNextTick(), std::nullopt);
}

}  // namespace
}  // namespace vexa::test
