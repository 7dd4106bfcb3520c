/*
 * Picks actions from a seeded generator and carries them out on the app, naming each as a line
 * that `Driver` can read. `step` makes sure that a page is open, lets `act` choose, then pauses
 * and paints. All choices draw from one generator, so adding, removing or reordering a draw
 * changes what every seed does from there on.
 */
#include "support/drive/Monkey.h"

#include <fmt/format.h>

#include "host/ui/TextField.h"
#include "support/inspect/Finger.h"
#include "support/inspect/Inspector.h"

namespace vexa::test {
namespace {

constexpr std::string_view kTexts[] = {
    "你好",        "hello",
    "13800000001", "123456",
    " ",           "😀👨‍👩‍👧",
    "%s%d{}[(",    "مرحبا",
    "北京",        "今天的晚霞真好看，下次一起去拍照吧。今天的晚霞真好看，下次一起去拍照吧。",
};
constexpr double kHolds[] = {0.2, 0.7, 2.5};
constexpr double kWaits[] = {0.3, 1, 4};
// Some are shorter than a transition, so that the next action lands in the middle of it.
constexpr double kPauses[] = {0, 0.1, 0.4, 0.4};

std::string textOf(Point point) {
  return fmt::format("{},{}", point.x, point.y);
}

}  // namespace

std::string Monkey::step() {
  // Going back may have closed the last page; the app is then started again so that there is
  // something to act on.
  if (!app_.phone().navigator.top()) {
    app_.app().start();
    app_.finishWork();
  }
  auto done = act();
  app_.wait(kPauses[below(std::size(kPauses))]);
  app_.paint();
  return done;
}

std::string Monkey::act() {
  auto& phone = app_.phone();
  // One roll decides the action. With a focused field, 0 to 7 is enter, 8 to 34 types and 35 to 67
  // taps; without one, 0 to 67 all tap. Then come hold up to 72, drag up to 86, back up to 94, and
  // wait.
  const auto roll = below(100);
  if (const auto field = phone.screen.focusedField(); field && roll < 35) {
    if (roll < 8) return field->pressReturn(), "enter";
    const auto text = kTexts[below(std::size(kTexts))];
    field->insert(text);
    // The text follows a single blank, as `verbatim` expects, so even the text " " can be
    // replayed.
    return fmt::format("type {}", text);
  }
  if (roll < 68) {
    const auto point = somewhere();
    tapAt(phone, point);
    return "tap " + textOf(point);
  }
  if (roll < 73) {
    const auto point = somewhere();
    const double seconds = kHolds[below(std::size(kHolds))];
    holdAt(phone, point, seconds);
    return fmt::format("hold {} {}", seconds, textOf(point));
  }
  if (roll < 87) {
    const auto from = anywhere();
    const auto to = anywhere();
    dragBetween(phone, from, to);
    return fmt::format("drag {} {}", textOf(from), textOf(to));
  }
  if (roll < 95) return phone.navigator.back(), "back";

  const double seconds = kWaits[below(std::size(kWaits))];
  app_.wait(seconds);
  return fmt::format("wait {}", seconds);
}

Point Monkey::anywhere() {
  const auto& device = app_.phone().device;
  const auto within = [&](double length) { return static_cast<double>(below(static_cast<size_t>(length))); };
  return {within(device.screenWidth), within(device.screenHeight)};
}

Point Monkey::somewhere() {
  const auto items = visibleItems(app_.phone());
  // An empty list must be ruled out first, since `below(0)` would divide by zero. Otherwise one
  // time in five the point is anywhere, even where nothing shows.
  return items.empty() || below(5) == 0 ? anywhere() : items[below(items.size())].frame.center();
}

}  // namespace vexa::test
