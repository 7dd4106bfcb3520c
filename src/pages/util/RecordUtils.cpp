/*
 * Builds statistics records and passes them to the page's analytics. The static builders all end
 * in `build`, which fills in defaults, and the `handle` methods all end in `send`, which checks
 * the record and converts it. The two halves are independent: a caller makes a record with a
 * builder, then hands it to the sender of the matching kind.
 */
#include "pages/util/RecordUtils.h"

#include <fmt/format.h>

#include "host/services/MinorFacilities.h"
#include "pages/util/Assertion.h"
#include "pages/util/PageContext.h"
#include "pages/util/TableUtils.h"

namespace vexa {
namespace {

// One field of a record under construction. It refers to the caller's value, so a list of these is
// good only for the call to `build`.
struct Given {
  std::string_view key;
  const Value& value;
  Value fallback = "";
};

Table build(const Value& requireId, std::initializer_list<Given> fields, const Value& args) {
  Table record{{"require_id", requireId.truthy() ? requireId : "--"}};
  // The fallback also fixes the type that the host sees: an absent "is_back" becomes false and an
  // absent "duration" becomes 0, where other fields become an empty text.
  for (const auto& [key, value, fallback] : fields) record.set(key, value.truthy() ? value : fallback);
  tables::dropSource(args.table());
  // The record always has "args", as an empty table when none was given.
  return record.set("args", args.truthy() ? args : Table());
}

}  // namespace

Table RecordUtils::normalExposureParam(Field require_id, Field page, Field action, Field logid, Field args) {
  return build(require_id, {{"page", page}, {"action", action}, {"logid", logid}}, args);
}

Table RecordUtils::recommendExposureParam(Field require_id, Field page, Field action, Field logid,
                                          Field args) {
  return normalExposureParam(require_id, page, action, logid, args);
}

// Clicks and both kinds of exposure share one record layout. Only the sender chosen afterwards
// tells them apart.
Table RecordUtils::clickEventParam(Field require_id, Field page, Field action, Field logid, Field args) {
  return normalExposureParam(require_id, page, action, logid, args);
}

Table RecordUtils::pvEnterParam(Field require_id, Field page_id, Field page, Field is_back,
                                Field is_container, Field args) {
  return build(require_id,
               {{"page_id", page_id},
                {"page", page},
                {"is_back", is_back, false},
                {"is_container", is_container, false}},
               args);
}

Table RecordUtils::pvExitParam(Field require_id, Field page_id, Field page, Field duration,
                               Field is_container, Field args) {
  return build(require_id,
               {{"page_id", page_id},
                {"page", page},
                {"duration", duration, 0},
                {"is_container", is_container, false}},
               args);
}

Table RecordUtils::produceParam(Field require_id, Field action, Field type, Field pid, Field args) {
  return build(require_id, {{"action", action}, {"type", type, 0}, {"pid", pid}}, args);
}

// "type" falls back to an empty text here, but to 0 in `produceParam` and `playParam`.
Table RecordUtils::taskParam(Field require_id, Field page, Field action, Field type, Field status,
                             Field args) {
  return build(require_id, {{"page", page}, {"action", action}, {"type", type}, {"status", status}}, args);
}

Table RecordUtils::playParam(Field require_id, Field type, Field duration, Field videoId, Field videoTitle,
                             Field args) {
  return build(
      require_id,
      {{"type", type, 0}, {"duration", duration, 0}, {"videoId", videoId}, {"videoTitle", videoTitle}}, args);
}

void RecordUtils::handleNormalExposure(const Value& record) const {
  // The second text is used only in the message for a wrong argument, which reads
  // "handleShowEvent() param should be table" here.
  send("normalExposure", "handleShowEvent", record);
}

void RecordUtils::handleRecommendExposure(const Value& record) const {
  send("recommendExposure", "handleRecommendShowEvent", record);
}

void RecordUtils::handleClick(const Value& record) const {
  send("click", "handleClickEvent", record);
}

void RecordUtils::handlePVEnter(const Value& record) const {
  send("pvEnter", "handleShowPageViewEvent", record);
}

void RecordUtils::handlePVExit(const Value& record) const {
  send("pvExit", "handleDismissPageViewEvent", record);
}

void RecordUtils::handleProduce(const Value& record) const {
  send("produce", "handleProduceEvent", record);
}

void RecordUtils::handleTask(const Value& record) const {
  send("task", "handleTaskEvent", record);
}

void RecordUtils::handlePlay(const Value& record) const {
  send("play", "handlePlayEvent", record);
}

void RecordUtils::send(std::string_view kind, std::string_view sender, const Value& record) const {
  // This has to come before the table check, which an absent record would not pass.
  if (record.isAbsent()) return;
  ensure(record.isTable(), fmt::format("{}() param should be table", sender));
  context_.analytics.record(kind, withoutSources(tables::toMap(record)).map());
}

// Takes a page name instead of a record, so it does not go through `send`. An absent page is not
// skipped but meets the text check.
void RecordUtils::clearRecommendExposure(const Value& page) const {
  ensure(page.isText(), "clearRecommendEvent() param should be string");
  context_.analytics.record("clearRecommendExposure", {{"page", page}});
}

void RecordUtils::uploadLog() const {
  const auto log = context_.phone.facilities.find<LogUpload>();
  // On a host without this facility nothing happens, and nothing is printed either.
  if (!log) return;
  context_.print("upload log");
  log->upload();
}

}  // namespace vexa
