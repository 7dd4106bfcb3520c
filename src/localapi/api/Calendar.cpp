/*
 * Turns times in seconds into days, descriptions and ages, by way of Qt's dates in the local time
 * zone. `Birthday` keeps a plain date, and its other methods rely on the valid month and day that
 * `parse` ensures.
 */
#include "localapi/api/Calendar.h"

#include <QDateTime>

#include <fmt/format.h>

namespace vexa::localapi {
namespace {

// For each month, the day on which a new sign begins.
constexpr int kDividingDays[] = {20, 19, 21, 20, 21, 22, 23, 23, 23, 24, 23, 22};
constexpr std::string_view kSigns[] = {"摩羯座", "水瓶座", "双鱼座", "白羊座", "金牛座", "双子座",
                                       "巨蟹座", "狮子座", "处女座", "天秤座", "天蝎座", "射手座"};

QDate dateOf(int64_t time) {
  return QDateTime::fromSecsSinceEpoch(time).date();
}

}  // namespace

int64_t startOfDay(int64_t time) {
  return dateOf(time).startOfDay().toSecsSinceEpoch();
}

// Divisions round down, so 7199 seconds count as one hour. A time in the future has a negative
// distance and falls under the first case. From seven days on the date is given, with its year
// only if that is not the current one.
std::string timeDesc(int64_t time, int64_t now) {
  const auto past = now - time;
  if (past < kMinute) return "刚刚";
  if (past < kHour) return fmt::format("{}分钟前", past / kMinute);
  if (past < kDay) return fmt::format("{}小时前", past / kHour);
  if (past < 7 * kDay) return fmt::format("{}天前", past / kDay);
  const auto date = dateOf(time);
  const auto year = date.year() == dateOf(now).year() ? "" : fmt::format("{}年", date.year());
  return fmt::format("{}{}月{}日", year, date.month(), date.day());
}

std::optional<Birthday> Birthday::parse(const std::string& text) {
  const auto parts = QByteArray::fromStdString(text).split('-');
  if (parts.size() != 3 || parts[0].size() != 4) return {};
  // `toInt` gives 0 for what is not a number, and the validity check then refuses it.
  const Birthday birthday{parts[0].toInt(), parts[1].toInt(), parts[2].toInt()};
  if (!QDate::isValid(birthday.year, birthday.month, birthday.day)) return {};
  return birthday;
}

std::string Birthday::toText() const {
  return fmt::format("{:04}-{:02}-{:02}", year, month, day);
}

// Someone born on 2000-03-05 is 23 on 2024-03-04, as the birthday still to come takes one off 24,
// and 24 a day later.
int Birthday::age(int64_t now) const {
  const auto today = dateOf(now);
  const bool stillToCome = std::pair(today.month(), today.day()) < std::pair(month, day);
  return today.year() - year - stillToCome;
}

// March 5 lies before the 21st and gives index 2; December 25 lies after the 22nd and gives 12,
// which wraps to 0, the sign that also begins the year.
std::string_view Birthday::starSign() const {
  return kSigns[(day < kDividingDays[month - 1] ? month - 1 : month) % 12];
}

}  // namespace vexa::localapi
