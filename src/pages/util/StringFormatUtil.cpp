/*
 * Shortens large counts to units of ten thousand and writes seconds as a clock.
 */
#include "pages/util/StringFormatUtil.h"

#include <cmath>

#include <fmt/format.h>

namespace vexa {
namespace {

constexpr double kTenThousand = 10000;

}  // namespace

std::string StringFormatUtil::stringForNumber(const Value& count) {
  if (!count.isNumber()) return {};
  if (count.number() < kTenThousand) return count.toText();
  return numberText(std::floor(count.number() / kTenThousand)) + "万";
}

std::string StringFormatUtil::stringForNumber2(const Value& count) {
  if (count.number() < kTenThousand) return stringForNumber(count);
  // Rounds down to one decimal before formatting, which would otherwise round up: 19999 gives 19,
  // then "1.9万", not "2.0万".
  return fmt::format("{:.1f}万", std::floor(count.number() / 1000) / 10);
}

std::string StringFormatUtil::getFormatDurationStr(const Value& seconds) {
  if (!seconds.isNumber()) return {};
  // Negative durations count as 0, and the added half rounds to the nearest second: 59.6 becomes
  // 60 and shows as "01:00".
  const int64_t total = Value(std::max(seconds.number(), 0.0) + 0.5).whole();
  const auto clock = fmt::format("{:02}:{:02}", total / 60 % 60, total % 60);
  return total < 3600 ? clock : fmt::format("{}:{}", total / 3600, clock);
}

}  // namespace vexa
