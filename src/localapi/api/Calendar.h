#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vexa::localapi {

inline constexpr int64_t kMinute = 60;
inline constexpr int64_t kHour = 60 * kMinute;
inline constexpr int64_t kDay = 24 * kHour;

// Midnight before that time, in the local time zone.
int64_t startOfDay(int64_t time);
// "刚刚", "5分钟前", ..., then the date.
std::string timeDesc(int64_t time, int64_t now);

struct Birthday {
  int year = 0;
  int month = 0;
  int day = 0;

  // Takes "2000-03-05" and "2000-3-5"; nothing for a day that does not exist.
  static std::optional<Birthday> parse(const std::string& text);
  std::string toText() const;
  int age(int64_t now) const;
  std::string_view starSign() const;
};

}  // namespace vexa::localapi
