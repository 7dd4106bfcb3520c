#pragma once

namespace vexa::setting {

inline constexpr char Vexa_Icon_Seting_swtch_selected[] = "switch_on.png";
inline constexpr char Vexa_Icon_Seting_swtch_unselected[] = "switch_off.png";
inline constexpr double Vexa_Setting_Table_TopInset = 0;

// The package's cards: their distance from the screen's edges and from each other, and their measures.
inline constexpr double kCardGap = 3;
inline constexpr double kCardRadius = 25;
inline constexpr double kCardInset = 20;
inline constexpr double kRowHeight = 80;
inline constexpr double kAvatarSide = 55;

}  // namespace vexa::setting
