#include "pages/login/biz/birthday/Date.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include <fmt/format.h>

namespace vexa::login {
namespace {

int partOf(const Value& value, int fallback) {
  return static_cast<int>(std::clamp(value.toNumber().value_or(fallback), 0.0, 9999.0));
}

}  // namespace

Date Date::at(int64_t epochSeconds) {
  const std::time_t time = epochSeconds;
  std::tm local{};
  localtime_r(&time, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

Date Date::from(const Value& year, const Value& month, const Value& day) {
  const Date fallback;
  return {partOf(year, fallback.year), partOf(month, fallback.month), partOf(day, fallback.day)};
}

std::string Date::text() const {
  return fmt::format("{}-{}-{}", year, month, day);
}

std::string Date::paddedText() const {
  return fmt::format("{}-{:02}-{:02}", year, month, day);
}

int Date::ageOn(const Date& today) const {
  const bool stillToCome = std::pair(today.month, today.day) < std::pair(month, day);
  return today.year - year - (stillToCome ? 1 : 0);
}

int getDaysOfMonth(int year, int month) {
  return static_cast<unsigned>((std::chrono::year(year) / month / std::chrono::last).day());
}

}  // namespace vexa::login
