#pragma once

#include "pages/util/BaseClass.h"

namespace vexa::publish {

// A place near the phone. What the picker does not show, it hands on as the server sent it.
struct Place {
  Value id;
  std::string name;
  std::string address;
  Value typecode;
  Value distance;

  static Place from(const Value& data);
  Map toMap() const;
};

// A row of the place picker: the name over the address.
class LocationItemView : public BaseView {
 public:
  void autoInit();
  void bindData(const Place& place);

 private:
  Ref<Label> name_;
  Ref<Label> address_;
};

}  // namespace vexa::publish
