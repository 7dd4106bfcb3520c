#pragma once

#include "host/ui/ListView.h"
#include "pages/publish/LocationItemView.h"
#include "pages/util/BaseEntryFile.h"
#include "pages/util/LocationUtils.h"

namespace vexa::publish {

// The half sheet of the places around the phone, with search and paging. It tells the composer of the choice.
class LocationSelectPage : public BaseEntryFile {
 public:
  void autoInit();

 private:
  Child topBar();
  Ref<View> searchField();
  Ref<View> results();
  void createAdapter();

  bool lacksPosition() const;
  void search(const std::string& text);
  // Only the answer to the latest request counts.
  void requestLocationList(const std::string& keyword, bool isReset);
  void showPage(const Value& data, bool isReset);
  void choose(const Place& place);

  Ref<TextField> field_;
  Ref<ListView> list_;
  Ref<View> noPlaces_;

  std::vector<Place> locationList_;
  std::string keyword_;
  int64_t nextPageIndex_ = 0;
  // Where the phone was when the page opened.
  Position position_;
  int latestRequest_ = 0;
};

}  // namespace vexa::publish
