#pragma once

#include <random>

#include "support/drive/HeadlessApp.h"

namespace vexa::test {

// Uses the app at random. The same seed on the same screens gives the same actions.
class Monkey {
 public:
  Monkey(HeadlessApp& app, uint64_t seed) : app_(app), random_(seed) {}

  // Does one thing, lets its work finish and paints; gives it as the command that would do the same.
  std::string step();

 private:
  std::string act();
  size_t below(size_t limit) { return random_() % limit; }
  Point anywhere();
  // Mostly on something that shows.
  Point somewhere();

  HeadlessApp& app_;
  std::mt19937_64 random_;
};

}  // namespace vexa::test
