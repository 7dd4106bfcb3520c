#pragma once

#include "pages/util/BaseClass.h"

// What the pieces of the match card share.
namespace vexa::matchcard {

inline constexpr auto kPageDisappearedEvent = "Page_Disappear";

// Between the screen's edge and the card, and again between the card's edge and its content.
inline constexpr double kGutter = 15;

inline double cardWidth(const PageContext& context) {
  return context.kScreenWidth - 2 * kGutter;
}

inline double contentWidth(const PageContext& context) {
  return cardWidth(context) - 2 * kGutter;
}

// Opens what the goto string names, and closes the card. An empty one does neither.
void leaveFor(Window& window, std::string_view gotoString);

// The cross at the top right of its parent.
Ref<View> closeControl(const PageContext& context);

}  // namespace vexa::matchcard
