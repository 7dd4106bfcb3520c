/*
 * Gives the desktop's screens one set of colours, fonts and measures.
 */
#pragma once

#include "host/ui/Color.h"

// The look of the host's own screens.
namespace vexa::desktop::theme {

inline constexpr Color kGround = Color::grey(245);
inline constexpr Color kCard = Color::grey(255);
inline constexpr Color kInk = Color::grey(17);
// Translucent black, so it takes on what lies beneath: about grey 140 on a white card.
inline constexpr Color kSoftInk = Color::grey(0, 0.45);
inline constexpr Color kHairline = Color::grey(0, 0.08);

inline constexpr auto kRegular = "PingFangSC-Regular";
inline constexpr auto kStrong = "PingFangSC-Semibold";

inline constexpr double kGutter = 15;
inline constexpr double kCardRadius = 20;

}  // namespace vexa::desktop::theme
