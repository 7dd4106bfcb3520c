#pragma once

#include "pages/util/BaseClass.h"

namespace vexa {

// The base of a page's entry object. When its `autoInit` has left a `contentView`, that goes into the window;
// a page with a main view adds it there itself.
//
// The three hooks run only for a page whose `autoInit` calls this one first.
class BaseEntryFile : public BaseView {
 public:
  using Lineage = Extends<BaseEntryFile, BaseClass>;

  void autoInit();

  virtual void viewAppear();
  virtual void viewDisappear();
  virtual void onDestroy();
  // These run before the hooks of the same event.
  BaseEntryFile& lifeCircle(Action appearBlock, Action disappearBlock);

  std::string createUDID() const { return createUUID(); }
  // From now on every appearance and disappearance sends a page-view record.
  BaseEntryFile& initLogConfig(std::string_view require_id = {}, std::string_view page = {}, Table args = {},
                               bool isContainer = false);

 private:
  void _registerLifeCircle();
  void _handleShowRecord();
  void _handleDismissRecord();

  Action appearBlock_;
  Action disappearBlock_;
  std::optional<Table> pvParam_;
  // In milliseconds.
  std::optional<int64_t> pageShowTime_;
};

}  // namespace vexa
