#pragma once

#include <concepts>

#include "host/ui/ViewStyle.h"

namespace vexa {

class View;

// An object that holds a view. Containers take it in place of that view, and own it while it is placed.
class ViewObject {
 public:
  virtual ~ViewObject() = default;
  virtual Ref<View> rootView() const = 0;
};

// A view or a view object, as containers take them. An empty one places nothing.
struct Child {
  Ref<View> view;
  Ref<ViewObject> object;

  Child() = default;
  template <std::derived_from<View> T>
  Child(Ref<T> placed) : view(std::move(placed)) {}
  template <std::derived_from<ViewObject> T>
  Child(Ref<T> placed) : view(placed ? placed->rootView() : nullptr), object(std::move(placed)) {}
};

// The setters of every view. Each gives the view back as its own type, so that calls chain.
template <typename Self, typename Base>
class Setters : public Base {
 public:
  using Base::Base;

  // A length, `kWrap` (the default) or `kMatch`.
  Ref<Self> width(double value) { return setBox(&Box::width, value); }
  Ref<Self> height(double value) { return setBox(&Box::height, value); }
  Ref<Self> size(double wide, double high) { return width(wide)->height(high); }
  Ref<Self> fillParent() { return size(kMatch, kMatch); }
  Ref<Self> minWidth(double value) { return setBox(&Box::min, {value, me().box().min.height}); }
  Ref<Self> minHeight(double value) { return setBox(&Box::min, {me().box().min.width, value}); }
  Ref<Self> maxWidth(double value) { return setBox(&Box::max, {value, me().box().max.height}); }
  Ref<Self> maxHeight(double value) { return setBox(&Box::max, {me().box().max.width, value}); }
  Ref<Self> margin(Insets value) { return setBox(&Box::margin, value); }
  Ref<Self> marginTop(double value) { return setMargin(&Insets::top, value); }
  Ref<Self> marginRight(double value) { return setMargin(&Insets::right, value); }
  Ref<Self> marginBottom(double value) { return setMargin(&Insets::bottom, value); }
  Ref<Self> marginLeft(double value) { return setMargin(&Insets::left, value); }
  Ref<Self> padding(Insets value) { return setBox(&Box::padding, value); }
  // In a linear layout, only the direction across it counts.
  Ref<Self> gravity(Gravity value) { return setBox(&Box::gravity, value); }
  // In a linear layout: its share of the room that the others leave.
  Ref<Self> weight(double value) { return setBox(&Box::weight, value); }
  // In a linear layout: a higher priority keeps its size, and the lower ones shrink.
  Ref<Self> priority(int value) { return setBox(&Box::priority, value); }
  // Out of the layout; a hidden view keeps its room.
  Ref<Self> gone(bool value) { return setBox(&Box::gone, value); }
  Ref<Self> hidden(bool value) { return setLook(&Look::hidden, value); }

  Ref<Self> bgColor(Color value) { return setLook(&Look::background, value); }
  Ref<Self> gradient(std::optional<Gradient> value) { return setLook(&Look::gradient, value); }
  Ref<Self> shadow(std::optional<Shadow> value) { return setLook(&Look::shadow, value); }
  // Rounds the view's own background, border and picture; its children only with `clipToBounds`.
  Ref<Self> cornerRadius(double value) { return corners(Corners::all(value)); }
  Ref<Self> corners(Corners value) { return setLook(&Look::corners, value); }
  Ref<Self> clipToBounds(bool value) { return setLook(&Look::clips, value); }
  Ref<Self> border(double thickness, Color color) {
    setLook(&Look::borderWidth, thickness);
    return setLook(&Look::borderColor, color);
  }
  Ref<Self> alpha(double value) { return setLook(&Look::alpha, value); }
  // These three move what is painted and touched, around the view's centre, and leave the layout alone.
  Ref<Self> offset(double x, double y) { return setLook(&Look::offset, {x, y}); }
  Ref<Self> scale(double x, double y) { return setLook(&Look::scale, {x, y}); }
  Ref<Self> rotation(double degrees) { return setLook(&Look::rotation, degrees); }

  // A touch goes to the topmost view under it that has a handler; other views let it through.
  // On a stage that protects its clicks, an empty handler leaves the earlier one in place.
  Ref<Self> onClick(Action handler) {
    return !handler && me().stage()->afterClick ? self() : setHandler(&Handlers::click, std::move(handler));
  }
  Ref<Self> onLongPress(Action handler) { return setHandler(&Handlers::longPress, std::move(handler)); }
  Ref<Self> onTouch(std::function<void(TouchPhase)> handler) {
    return setHandler(&Handlers::touch, std::move(handler));
  }
  // Takes touches without a handler, as a card on a dim layer does.
  Ref<Self> swallowsTouches(bool value = true) { return setHandler(&Handlers::swallows, value); }
  // A disabled view, with all inside it, takes its touches and does nothing.
  Ref<Self> enabled(bool value) { return setHandler(&Handlers::enabled, value); }
  // An untouchable one, with all inside it, lets them through.
  Ref<Self> touchable(bool value) { return setHandler(&Handlers::touchable, value); }

  // Placing a child takes it out of its earlier parent.
  Ref<Self> addView(Child child) { return insertView(std::move(child), me().children().size()); }
  // In order, up to the first empty one.
  Ref<Self> addViews(std::initializer_list<Child> children) {
    me().placeAll(children);
    return self();
  }
  // `index` counts from 0.
  Ref<Self> insertView(Child child, size_t index) {
    me().place(std::move(child), index, false);
    return self();
  }
  // A view that the toolkit placed itself, such as a list's cell, stays.
  Ref<Self> removeFromSuper() {
    auto kept = self();
    if (const auto parent = me().superview()) parent->takeOut(me());
    return kept;
  }
  Ref<Self> removeAllSubviews() {
    for (const auto& child : me().allSubviews()) me().takeOut(*child);
    return self();
  }

 protected:
  Ref<Self> self() { return Bindable::refTo(static_cast<Self*>(this)); }

 private:
  // Depends on `Self`, so that it may be used before `View` is complete.
  auto& me() { return static_cast<std::conditional_t<true, View, Self>&>(static_cast<Self&>(*this)); }

  template <typename T>
  Ref<Self> setBox(T Box::*field, const std::type_identity_t<T>& value) {
    if (std::exchange(me().box_.*field, value) != value) me().requestLayout();
    return self();
  }
  Ref<Self> setMargin(double Insets::*side, double value) {
    Insets insets = me().box().margin;
    insets.*side = value;
    return margin(insets);
  }
  template <typename T>
  Ref<Self> setLook(T Look::*field, const std::type_identity_t<T>& value) {
    if (std::exchange(me().look_.*field, value) != value) me().lookChanged();
    return self();
  }
  template <typename T>
  Ref<Self> setHandler(T Handlers::*field, std::type_identity_t<T> value) {
    me().handlers_.*field = std::move(value);
    return self();
  }
};

}  // namespace vexa
