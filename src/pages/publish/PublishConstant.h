#pragma once

namespace vexa::publish {

inline constexpr char ERROR_MSG_NET[] = "网络错误，请稍后重试";

// The events by which the package's other pages answer the composer.
inline constexpr char kLocationSelectedEvent[] = "EVENT_PUBLISH_LOCATION_SELECTED";
inline constexpr char kRetryEvent[] = "EVENT_PUBLISH_RETRY";

// Where a photo comes from, as the composer's "source" parameter numbers it.
enum class PhotoSource { Camera = 0, Album = 1 };

}  // namespace vexa::publish
