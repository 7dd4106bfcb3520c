/*
 * Builds small animated SVG pictures as text and looks them up by name. Each one nests groups:
 * placed gives a fixed transform, moving an animated one, and document wraps the result in the
 * picture's frame. The animations run once from the start and hold their last step, so the last
 * value is also the resting pose.
 */
#include "localapi/content/Animations.h"

#include <fmt/format.h>

namespace vexa::localapi {
namespace {

constexpr auto kRed = "#ff4d67";
constexpr const char* kConfetti[] = {"#ff4d67", "#ffb648", "#8b6cff", "#4ac8ff"};
constexpr auto kHeart = "M0 36 C-62 -4 -30 -54 0 -22 C30 -54 62 -4 0 36 Z";

// The picture is 100 units square, with the origin at its centre.
std::string document(std::string_view content) {
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -50 100 100">{}</svg>)",
                     content);
}

std::string placed(std::string_view transform, std::string_view content) {
  return fmt::format(R"(<g transform="{}">{}</g>)", transform, content);
}

// `values` are the steps of a "scale", "translate" or "rotate", evenly spread over the time.
std::string moving(std::string_view type, std::string_view values, int milliseconds,
                   std::string_view content) {
  return fmt::format(R"(<g><animateTransform attributeName="transform" type="{}" values="{}" begin="0s" )"
                     R"(dur="{}ms" fill="freeze"/>{}</g>)",
                     type, values, milliseconds, content);
}

std::string heart(std::string_view fill, std::string_view outline = "none") {
  return fmt::format(R"(<path d="{}" fill="{}" stroke="{}" stroke-width="7" stroke-linejoin="round"/>)",
                     kHeart, fill, outline);
}

// In these two, `size` is the heart's share of the picture at rest.
std::string like(double size) {
  constexpr int kTime = 600;
  std::string burst;
  // Eight dots fly out at 45 degree steps from 22 degrees, with radii of 4 and 3 in turn. Each one
  // shrinks inside its own flight and ends at a hundredth of its size, too small to see.
  for (int ray = 0; ray < 8; ++ray) {
    const auto dot = moving("scale", "0.01;1;1;0.6;0.01", kTime,
                            fmt::format(R"(<circle r="{}" fill="{}"/>)", 4 - ray % 2, kConfetti[ray % 4]));
    burst += placed(fmt::format("rotate({})", ray * 45 + 22),
                    moving("translate", "0,-8;0,-28;0,-39;0,-44;0,-46", kTime, dot));
  }
  // Seven values make steps of 100 ms, so the heart is largest at 200 ms. It follows the burst in
  // the document and so covers the dots as they start; size applies to the heart alone.
  const auto beat = moving("scale", "0.2;0.9;1.25;1.05;0.92;1;1", kTime, heart(kRed));
  return document(burst + placed(fmt::format("scale({})", size), beat));
}

std::string unlike(double size, std::string_view restingFill, std::string_view restingOutline) {
  constexpr int kTime = 350;
  // The red heart lies over the resting one and shrinks away, uncovering it.
  return document(placed(fmt::format("scale({})", size),
                         moving("scale", "1;0.8;1.05;1", kTime, heart(restingFill, restingOutline)) +
                             moving("scale", "1;0.7;0.3;0.01", kTime, heart(kRed))));
}

std::string heartbeat() {
  // Steps of 200 ms give two beats and then a pause of 400 ms.
  return document(placed("scale(0.7)", moving("scale", "1;1.2;1;1.2;1;1;1", 1200, heart(kRed))));
}

std::string soundBars() {
  constexpr const char* kHeights[] = {"1,0.3;1,0.8;1,0.4;1,0.6;1,0.3", "1,0.7;1,0.3;1,1;1,0.5;1,0.7",
                                      "1,1;1,0.5;1,0.7;1,0.3;1,1"};
  std::string bars;
  for (int bar = 0; bar < 5; ++bar) {
    bars += placed(fmt::format("translate({},0)", bar * 19 - 38),
                   moving("scale", kHeights[std::min(bar, 4 - bar)], 800,
                          R"(<rect x="-4.5" y="-38" width="9" height="76" rx="4.5" fill="#111111"/>)"));
  }
  return document(bars);
}

// Rings that swell from the bottom edge, where the recording button is.
std::string ripples() {
  std::string rings;
  // Radii 18, 27, 36 and 45 overlap, so the faint colour is densest in the middle. The largest
  // swells to 49.5 and stays just within the picture's sides.
  for (int radius = 18; radius <= 45; radius += 9) {
    rings += moving("scale", "1;1.06;1.1;1.06;1", 1400,
                    fmt::format(R"(<circle r="{}" fill="#8b6cff" fill-opacity="0.08"/>)", radius));
  }
  return document(placed("translate(0,45)", rings));
}

}  // namespace

std::string animation(std::string_view name) {
  if (name == "f_like" || name == "like") return like(0.5);
  if (name == "f_unlike" || name == "dislike") return unlike(0.5, "none", "#111111");
  if (name == "guide") return heartbeat();
  // These two are named after the state that they leave.
  if (name == "avatar_unlike") return like(0.3);
  if (name == "avatar_like") return unlike(0.3, "#ffffff", "none");
  if (name == "wave") return soundBars();
  if (name == "bg_avatar_record") return ripples();
  // An unknown name gives an empty string, which no known name does.
  return {};
}

}  // namespace vexa::localapi
