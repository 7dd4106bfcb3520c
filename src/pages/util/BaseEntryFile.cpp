/*
 * Ties a page to the host's appear, disappear and destroy events and, once `initLogConfig` has
 * been called, reports its visits. On appearing and disappearing the block from `lifeCircle` runs
 * first, then the virtual hook, then the record. `pvParam_` carries state from one record to the
 * next, and while it is empty nothing is sent.
 */
#include "pages/util/BaseEntryFile.h"

#include "pages/util/TableUtils.h"

namespace vexa {

void BaseEntryFile::autoInit() {
  BaseClass::autoInit();
  _registerLifeCircle();
}

void BaseEntryFile::viewAppear() {
  context().print("--BaseEntryFile view appear " + window().name());
}

void BaseEntryFile::viewDisappear() {
  context().print("--BaseEntryFile view disappear");
}

void BaseEntryFile::onDestroy() {
  context().print("--BaseEntryFile on destroy");
}

BaseEntryFile& BaseEntryFile::lifeCircle(Action appearBlock, Action disappearBlock) {
  appearBlock_ = std::move(appearBlock);
  disappearBlock_ = std::move(disappearBlock);
  return *this;
}

BaseEntryFile& BaseEntryFile::initLogConfig(std::string_view require_id, std::string_view page, Table args,
                                            bool isContainer) {
  pvParam_ = Table{{"require_id", require_id},
                   {"page", page},
                   {"is_back", false},
                   {"is_container", isContainer},
                   {"args", args}};
  return *this;
}

void BaseEntryFile::_registerLifeCircle() {
  // The blocks are read when the event comes, so `lifeCircle` may be called after this
  // registration.
  context().viewAppear(bound([this] {
    scope().run(appearBlock_);
    viewAppear();
    _handleShowRecord();
  }));
  context().viewDisappear(bound([this] {
    scope().run(disappearBlock_);
    viewDisappear();
    _handleDismissRecord();
  }));
  context().onDestroy(bound([this] { onDestroy(); }));
}

void BaseEntryFile::_handleShowRecord() {
  if (!pvParam_) return;
  context().print("page appear record");
  // The new id stays in `pvParam_`, so the exit record of this visit carries the same one.
  // `is_back` becomes true only after the first enter record.
  context().RecordUtils.handlePVEnter(pvParam_->set("page_id", createUUID()));
  pvParam_->set("is_back", true);
  pageShowTime_ = context().now() * 1000;
}

void BaseEntryFile::_handleDismissRecord() {
  if (!pvParam_) return;
  // Shown at 10 and left at 12 gives 12000 - 10000 = 2000; without a recorded appearance it is 0.
  const int64_t duration = pageShowTime_ ? context().now() * 1000 - *pageShowTime_ : 0;
  context().print("page disappear record");
  // The copy keeps `duration` out of the next enter record.
  context().RecordUtils.handlePVExit(tables::copy(*pvParam_).set("duration", duration));
}

}  // namespace vexa
