#pragma once

#include "host/value/Value.h"

namespace vexa::login {

// A day of the Gregorian calendar; by default the birthday that the form starts with.
struct Date {
  int year = 2000;
  int month = 1;
  int day = 1;

  // In the device's time zone.
  static Date at(int64_t epochSeconds);
  // Reads numbers, or texts that spell them; a part that is neither takes its default.
  static Date from(const Value& year, const Value& month, const Value& day);

  // "2000-3-5" and "2000-03-05".
  std::string text() const;
  std::string paddedText() const;
  // Whole years of age. Somebody born on 29 February ages on 1 March in a common year.
  int ageOn(const Date& today) const;
};

int getDaysOfMonth(int year, int month);

}  // namespace vexa::login
