/*
 * Answers the host's service calls from data held in memory. Answers to callbacks go through the
 * clock with the result fixed at the call, so a test that changes the data afterwards does not
 * alter an answer already under way. Uploads, records and logs are appended in order of arrival.
 */
#include "support/host/MemoryServices.h"

namespace vexa::test {
namespace {

void later(Clock& clock, Action action) {
  clock.schedule({.tick = [action = std::move(action)](bool) { action(); }});
}

}  // namespace

std::string MemoryPreferences::get(std::string_view key, std::string_view fallback) const {
  const auto found = values.find(key);
  return found == values.end() ? std::string(fallback) : found->second;
}

// The file must be there too: "/app/media/a.jpg" passes once it is in contents,
// "/app/media/../a.jpg" never does.
bool MemoryFiles::isMedia(const std::string& path) const {
  return exists(path) && path.starts_with("/app/media/") && path.find("/../") == path.npos;
}

void MemoryFiles::read(const std::string& path, std::function<void(const std::optional<std::string>&)> done) {
  later(clock_,
        [done, content = exists(path) ? std::optional(contents.at(path)) : std::nullopt] { done(content); });
}

// When it returns false, done is never called. The age asked for plays no part.
bool FixedLocation::cachedWithin(double, Result done) {
  if (offersCachedWithin) answer(position, std::move(done));
  return offersCachedWithin;
}

void FixedLocation::requestPermission(std::function<void(bool)> done) {
  later(clock_, [done, granted = permitted] { done(granted); });
}

void FixedLocation::answer(const std::optional<Position>& found, Result done) {
  // With no position the answer still comes, with state 0 and the coordinates of a default
  // Position.
  const Position at = found.value_or(Position());
  const Map result{{"state", found ? 1 : 0}, {"lat", at.lat}, {"lng", at.lng}, {"lastCacheTime", 0}};
  later(clock_, [done, result] { done(result); });
}

std::vector<Value> RecordedAnalytics::uploaded(std::string_view key) const {
  std::vector<Value> found;
  for (const auto& entry : uploads) {
    if (entry.key == key) found.push_back(entry.content);
  }
  return found;
}

void RecordedAnalytics::upload(std::string_view key, const Map& parameters) {
  uploads.push_back({std::string(key), parameters.clone()});
}

void RecordedAnalytics::record(std::string_view kind, const Map& record) {
  if (statisticsFail) throw std::runtime_error("the statistics facility failed");
  records.push_back({std::string(kind), record.clone()});
}

void RecordedAnalytics::remoteLog(std::string_view key, std::string_view content) {
  logs.push_back({std::string(key), content});
}

}  // namespace vexa::test
