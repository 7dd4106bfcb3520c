#pragma once

#include "host/runtime/Clock.h"
#include "host/services/Location.h"
#include "host/services/Preferences.h"

namespace vexa::desktop {

class Background;

// A desk has no position of its own, so the phone lies by the lake in Hangzhou. The user's answer to the
// request for permission is kept in `store`; after a refusal there is no position.
class DeskLocation : public Location {
 public:
  DeskLocation(Background& background, const Clock& clock, Preferences& store)
      : background_(background), clock_(clock), store_(store) {}

  // Puts the question to the user. Without it the permission counts as given.
  std::function<void(std::function<void(bool granted)> answer)> ask;

  Position lastKnown() const override;
  void cached(int, Result done) override { update(std::move(done)); }
  bool cachedWithin(double seconds, Result done) override;
  void update(Result done) override;

  bool isSwitchedOn() const override { return true; }
  bool hasPermission() const override;
  void requestPermission(std::function<void(bool granted)> done) override;
  void setPermission(bool granted);

 private:
  bool isRefused() const;

  Background& background_;
  const Clock& clock_;
  Preferences& store_;
};

}  // namespace vexa::desktop
