#pragma once

#include "pages/login/biz/hometown/Area.h"
#include "pages/login/common/WheelSheet.h"

namespace vexa::login {

// Picks a province, a city and a county. Each wheel starts on the entry that "homeTownId" names.
class HomeTownMainView : public WheelSheet {
 public:
  void autoInit();
  // Takes the area file's object, and adds the choice "暂不透露" to its lists.
  void setData(const Value& areas);

 private:
  // A wheel, and the entries that it shows.
  struct Level {
    Ref<Wheel> wheel;
    std::vector<Value> entries;

    void show(std::vector<Value> list);
    // The row of the entry with this id, else the first.
    size_t rowOf(std::string_view id) const;
  };

  void initListener();
  void notifyCitysChanged();
  void notifyCountysChanged();
  size_t provineIndex() const;
  size_t cityIndex() const;
  size_t countyIndex() const;
  void confirm();

  std::string homeTownId_;
  Level provinces_;
  Level cities_;
  Level counties_;
  Area current_;
};

}  // namespace vexa::login
