/*
 * Walks the view tree to tell what shows on the screen, and turns a target string into a point to
 * touch. Views are collected from back to front, so that later opaque ones can remove what they
 * cover, and only then sorted from front to back for reading. Each query walks the tree anew, so
 * no result is kept between calls.
 */
#include "support/inspect/Inspector.h"

#include <charconv>
#include <cmath>

#include "host/services/Url.h"
#include "host/ui/TextField.h"
#include "host/ui/VectorPlayer.h"
#include "host/ui/VideoView.h"

namespace vexa::test {
namespace {

// Items whose middles are this close stand on one line.
constexpr double kLineTolerance = 6;

struct Found {
  Item item;
  // Which page or overlay it is in, from the back.
  int layer = 0;
};

// Views of other kinds give an empty item, which `collect` drops while still visiting their
// children.
Item describe(const Ref<View>& view) {
  if (const auto* label = dynamic_cast<Label*>(view.get())) return {.text = label->text()};
  if (const auto* image = dynamic_cast<ImageView*>(view.get())) return {.image = image->image()};
  if (const auto* video = dynamic_cast<VideoView*>(view.get())) return {.image = video->source()};
  if (const auto* player = dynamic_cast<VectorPlayer*>(view.get())) return {.image = player->source()};
  if (const auto* field = dynamic_cast<TextField*>(view.get())) {
    return {field->text().empty() ? field->placeholder() : field->text(), field->placeholder()};
  }
  return {};
}

// The 0.01 absorbs rounding in the frames; an item that is only partly covered is not enclosed and
// stays visible.
bool encloses(const Rect& outer, const Rect& inner) {
  const Rect shared = outer.intersected(inner);
  return shared.width >= inner.width - 0.01 && shared.height >= inner.height - 0.01;
}

// In the order of painting, so that an opaque view takes away what it covers.
void collect(const Ref<View>& view, Rect clip, double alpha, int layer, std::vector<Found>& found) {
  // Alpha multiplies down the tree: 0.5 inside 0.5 gives 0.25, so an opaque background within a
  // faded parent hides nothing.
  alpha *= view->look().alpha;
  if (!view->isShown() || alpha <= 0) return;
  const Rect frame = view->frameOnScreen().intersected(clip);
  if (!frame.empty()) {
    // This must come before the view adds its own item, or a label with an opaque background would
    // remove itself.
    if (alpha * view->look().background.alpha >= 1) {
      std::erase_if(found, [&](const Found& under) { return encloses(frame, under.item.frame); });
    }
    if (Item item = describe(view); !item.text.empty() || !item.image.empty()) {
      item.frame = frame;
      item.view = view;
      found.push_back({std::move(item), layer});
    }
  }
  // Without clipping, children may show outside this frame, so they keep the clip of the ancestors
  // even when the frame is empty.
  if (view->look().clips) clip = frame;
  if (clip.empty()) return;
  for (const auto& child : view->children()) collect(child.view, clip, alpha, layer, found);
}

void sortForReading(std::vector<Found>& found) {
  std::ranges::stable_sort(
      found, {}, [](const Found& each) { return std::pair(-each.layer, each.item.frame.center().y); });
  // A line is measured from its topmost item, not from neighbour to neighbour: with middles at
  // 100, 105 and 108, the first two share a line and 108 starts the next.
  for (auto line = found.begin(); line != found.end();) {
    const auto end = std::find_if(line, found.end(), [&](const Found& each) {
      return each.layer != line->layer ||
             each.item.frame.center().y > line->item.frame.center().y + kLineTolerance;
    });
    std::ranges::stable_sort(line, end, {}, [](const Found& each) { return each.item.frame.x; });
    line = end;
  }
}

template <typename Number>
std::optional<Number> numberIn(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be a number, so "12px" is none.
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::optional<Point> pointIn(std::string_view text) {
  const size_t comma = text.find(',');
  if (comma == text.npos) return std::nullopt;
  const auto x = numberIn<double>(text.substr(0, comma));
  const auto y = numberIn<double>(text.substr(comma + 1));
  // `from_chars` also reads "inf" and "nan"; the sum is not finite if either part is not, and the
  // target is then looked up as text.
  return x && y && std::isfinite(*x + *y) ? std::optional(Point{*x, *y}) : std::nullopt;
}

// The middle of the words within a label; of the whole item when they do not show.
Point middleOf(const Item& item, size_t begin, size_t length) {
  if (const auto label = std::dynamic_pointer_cast<Label>(item.view)) {
    // Words may have several boxes; the first with a part inside the visible frame is used, so
    // that the touch does not land on a clipped one.
    for (const Rect& box : label->boxesOf(begin, begin + length)) {
      if (const Rect shown = label->toScreen(box).intersected(item.frame); !shown.empty())
        return shown.center();
    }
  }
  return item.frame.center();
}

// A toast or a banner: it lies over the pages, but touches go through it.
bool floats(const Item& item) {
  // Climbs to the ancestor directly below the root, which decides for all it holds. The item's
  // view must not be the root itself.
  const View* part = item.view.get();
  while (part->parent()->parent()) part = part->parent();
  return !part->handlers().touchable;
}

// Only the best kind of match is returned, and a "#" number counts within it: with the labels
// "Save" and "Save all", "Save#2" finds nothing.
std::vector<Target> matchesOf(const std::vector<Item>& items, std::string_view target) {
  std::vector<Target> exact, pictured, containing;
  for (const Item& item : items) {
    if (item.text == target || item.placeholder == target) {
      exact.push_back({middleOf(item, 0, target.size()), item.view});
    } else if (item.image.ends_with(target) || withoutQuery(item.image).ends_with(target)) {
      pictured.push_back({item.frame.center(), item.view});
    } else if (const size_t at = item.text.find(target); at != target.npos) {
      containing.push_back({middleOf(item, at, target.size()), item.view});
    }
  }
  return !exact.empty() ? exact : !pictured.empty() ? pictured : containing;
}

}  // namespace

std::vector<Item> visibleItems(Phone& phone) {
  phone.screen.layOut();
  const View& root = phone.screen.root();
  std::vector<Found> found;
  int layer = 0;
  for (const auto& part : root.children()) {
    // The first child is split into its pages, while each other part is one layer. The test
    // compares addresses, so the loop has to take its elements by reference.
    if (&part != &root.children().front()) {
      collect(part.view, root.bounds(), 1, ++layer, found);
      continue;
    }
    // The page stack. A page that has closed and is only sliding out no longer counts.
    for (const auto& page : part.view->children()) {
      if (page.view->handlers().touchable) collect(page.view, root.bounds(), 1, ++layer, found);
    }
  }

  sortForReading(found);
  std::vector<Item> items;
  for (auto& each : found) items.push_back(std::move(each.item));
  return items;
}

bool sees(Phone& phone, std::string_view text) {
  return std::ranges::any_of(visibleItems(phone),
                             [&](const Item& item) { return item.text.find(text) != text.npos; });
}

std::optional<Target> locate(Phone& phone, std::string_view target) {
  if (target.empty()) return std::nullopt;
  if (const auto point = pointIn(target)) return Target{*point};

  size_t place = 1;
  // A leading "#" or one without a number after it belongs to the text. "Room #12" asks for the
  // twelfth match of "Room ", and place 0 finds nothing.
  if (const size_t mark = target.rfind('#'); mark != target.npos && mark > 0) {
    if (const auto number = numberIn<size_t>(target.substr(mark + 1))) {
      place = *number;
      target = target.substr(0, mark);
    }
  }
  auto items = visibleItems(phone);
  // Overlays sort first as upper layers, so floating ones are moved behind the rest; the partition
  // is stable to keep the reading order.
  std::ranges::stable_partition(items, std::not_fn(floats));
  const auto matches = matchesOf(items, target);
  return place >= 1 && place <= matches.size() ? std::optional(matches[place - 1]) : std::nullopt;
}

// Counts the root itself and hidden views too.
size_t countViews(const View& root) {
  size_t count = 1;
  for (const auto& child : root.children()) count += countViews(*child.view);
  return count;
}

}  // namespace vexa::test
