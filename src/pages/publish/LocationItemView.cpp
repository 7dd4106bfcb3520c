/*
 * Converts places between the server's data and the map handed to other pages, and shows one as a
 * two-line row.
 */
#include "pages/publish/LocationItemView.h"

namespace vexa::publish {

Place Place::from(const Value& data) {
  return {data["id"], data["name"].toText(), data["address"].toText(), data["typecode"], data["distance"]};
}

Map Place::toMap() const {
  // Uses the same keys as from(), so a place keeps its fields on the way through.
  return {{"id", id}, {"name", name}, {"address", address}, {"typecode", typecode}, {"distance", distance}};
}

void LocationItemView::autoInit() {
  name_ = label({}, 16);
  address_ = label({}, 13, white(0, 0.3))->marginTop(5);
  contentView = ui().column()->width(kMatch)->padding(Insets::xy(15, 14))->addViews({name_, address_});
}

void LocationItemView::bindData(const Place& place) {
  name_->text(place.name);
  address_->text(place.address);
}

}  // namespace vexa::publish
