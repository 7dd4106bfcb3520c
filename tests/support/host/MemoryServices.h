/*
 * Keeps the state of the host's preferences, files, location and analytics in public members,
 * which a test sets before a step and reads after it. Lookups and writes act at once; file reads,
 * positions and the permission request answer later, through a Clock held by reference, which must
 * therefore outlive the object.
 */
#pragma once

#include <map>

#include "host/services/Services.h"

// The services of the test host: plain data that a test reads and sets.
namespace vexa::test {

struct MemoryPreferences : Preferences {
  // The comparator std::less<> lets find and contains take a string_view without building a
  // string.
  std::map<std::string, std::string, std::less<>> values;

  bool contains(std::string_view key) const override { return values.contains(key); }
  std::string get(std::string_view key, std::string_view fallback = {}) const override;
  void save(std::string_view key, std::string_view value) override { values[std::string(key)] = value; }
};

// The root is "/app", and the media folder "/app/media".
class MemoryFiles : public Files {
 public:
  explicit MemoryFiles(Clock& clock) : clock_(clock) {}

  // Full path to content. A path that is not here reads as nullopt, and removing it does nothing.
  std::map<std::string, std::string> contents;

  std::string rootPath() const override { return "/app"; }
  bool exists(const std::string& path) const override { return contents.contains(path); }
  bool isMedia(const std::string& path) const override;
  void read(const std::string& path, std::function<void(const std::optional<std::string>&)> done) override;
  void remove(const std::string& path) override { contents.erase(path); }

 private:
  Clock& clock_;
};

class FixedLocation : public Location {
 public:
  explicit FixedLocation(Clock& clock) : clock_(clock) {}

  // What the phone has cached, and what an update finds.
  std::optional<Position> position = Position{39.9, 116.4};
  // Set to nullopt, it makes update answer with state 0.
  std::optional<Position> freshPosition = Position{31.2, 121.5};
  bool offersCachedWithin = true;
  bool switchedOn = true;
  // Both what hasPermission says and what a request for permission is answered with; asking does
  // not change it.
  bool permitted = true;

  Position lastKnown() const override { return position.value_or(Position()); }
  void cached(int, Result done) override { answer(position, std::move(done)); }
  bool cachedWithin(double seconds, Result done) override;
  void update(Result done) override { answer(freshPosition, std::move(done)); }
  bool isSwitchedOn() const override { return switchedOn; }
  bool hasPermission() const override { return permitted; }
  void requestPermission(std::function<void(bool)> done) override;

 private:
  void answer(const std::optional<Position>& found, Result done);

  Clock& clock_;
};

struct RecordedAnalytics : Analytics {
  // The key is that of an upload or a log, or the kind of a record.
  struct Entry {
    std::string key;
    Value content;
  };
  std::vector<Entry> uploads;
  std::vector<Entry> records;
  std::vector<Entry> logs;
  // Makes `record` throw.
  bool statisticsFail = false;

  // The parameters of each upload under this key.
  std::vector<Value> uploaded(std::string_view key) const;

  void upload(std::string_view key, const Map& parameters = {}) override;
  void record(std::string_view kind, const Map& record) override;
  void remoteLog(std::string_view key, std::string_view content) override;
};

}  // namespace vexa::test
