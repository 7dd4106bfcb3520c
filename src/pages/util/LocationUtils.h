#pragma once

#include "pages/util/HttpRequestManager.h"

namespace vexa {

// The one of the host's position caches that pages ask.
inline constexpr int kCachedPositionType = 3;

// The device's coordinates as requests carry them.
struct Position {
  std::string lat;
  std::string lng;

  // Adds "lat" and "lng".
  const Map& addTo(const Map& parameters) const { return parameters.put("lat", lat).put("lng", lng); }
  bool operator==(const Position&) const = default;
};

// Reads the host's location facility: `context().load<LocationUtils>().getLocation()`. It fails in silence.
class LocationUtils {
 public:
  // Gets a table with "lat" and "lng", or nothing.
  using Completion = std::function<void(const Value& result)>;
  using TimedCompletion =
      std::function<void(const std::optional<Position>& position, const Value& lastCacheTime, bool found)>;

  explicit LocationUtils(PageContext& context);

  // What the host holds at this moment.
  Position getLocation() const;
  // The cached position as texts, else what `update` gives. Never completes in guest mode.
  void refreshLocation(Completion complete) const;
  // A cached position that is at most `seconds` old.
  void refreshLocationWithTime(double seconds, TimedCompletion complete) const;
  // The host's whole result for a fresh position.
  void update(Completion complete) const;

 private:
  PageContext& context_;
};

// Reports a recent position to the server for the nearby pop-up, with alerts off.
class LocationUploadHelper {
 public:
  explicit LocationUploadHelper(PageContext& context) : context_(context) {}

  // Without such a position nothing is sent. An empty `url` is the pop-up's own endpoint.
  void requestToUpLoadLocationInfo(std::string action, const Value& site_id, std::string url = {},
                                   HttpRequestManager::Completion response = {}) const;

 private:
  PageContext& context_;
};

}  // namespace vexa
