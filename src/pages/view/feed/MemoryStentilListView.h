#pragma once

#include "host/ui/ListView.h"
#include "pages/util/BaseClass.h"

namespace vexa {

// A memory, or a template to cut one from.
struct MemoryItem {
  std::string themeName;
  std::string subtitle;
  std::string coverUrl;
  std::string coverMaskUrl;
  // The goto strings of the cell, and of a template's button.
  std::string action;
  std::string btnGoto;

  static MemoryItem from(const Value& record);
};

// A two-column grid of memories or of templates. After one of the two setups, the owner places
// `collectionView` and keeps this object.
class MemoryStentilListView : public BaseClass {
 public:
  enum class Mode { TYPE_STENTIL, TYPE_MEMORY };

  Ref<ListView> collectionView;

  void autoInit();
  void setupStentilSubviews() { setUp(Mode::TYPE_STENTIL); }
  void setupMemorySubviews() { setUp(Mode::TYPE_MEMORY); }
  void updateDatas(std::vector<MemoryItem> datas);

 private:
  void setUp(Mode mode);
  void open(size_t row);

  Size itemSize_;
  std::vector<MemoryItem> items_;
};

}  // namespace vexa
