#pragma once

#include "host/navigation/Phone.h"

namespace vexa::test {

// Something that a person can see on the screen.
struct Item {
  // A label's text, a field's text, or an empty field's placeholder.
  std::string text;
  // A field's placeholder, also while it has a text.
  std::string placeholder;
  // The address of a picture, a video or a vector animation.
  std::string image;
  // The part of it that is not clipped away.
  Rect frame;
  Ref<View> view;
};

// What is visible: the overlays and the top page first, each page in reading order.
std::vector<Item> visibleItems(Phone& phone);

// Whether some visible text contains this one.
bool sees(Phone& phone, std::string_view text);

struct Target {
  Point point;
  // Null for "X,Y".
  Ref<View> view;
};

// Finds "X,Y"; else the item whose text or placeholder is `target`, whose image address ends with it, or
// whose text contains it. "TARGET#2" is the second; the pages come before a toast.
std::optional<Target> locate(Phone& phone, std::string_view target);

// How many views the tree holds.
size_t countViews(const View& root);

}  // namespace vexa::test
