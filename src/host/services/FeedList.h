#pragma once

#include "host/services/Facilities.h"
#include "host/value/Value.h"

// What the host's own feed list gives the views that stand in it.
namespace vexa {

struct FeedInfo;

// The defaults hold on a host that has no feed list.
struct FeedDimensions : Facility {
  static constexpr std::string_view kName = "FeedDimensions";

  double DimenItemPadding = 15;
  double DimenItemMargin = 10;

  static FeedDimensions of(const Facilities& facilities) {
    const auto offered = facilities.find<FeedDimensions>();
    return offered ? *offered : FeedDimensions();
  }
};

class FeedManager : public Facility {
 public:
  static constexpr std::string_view kName = "FeedManager";

  // The goto string to open for an action's.
  virtual std::string getRealAction(const std::string& action) const = 0;
};

class FeedListRecordCenter : public Facility {
 public:
  static constexpr std::string_view kName = "Meta.FeedListRecordCenter";

  virtual void handleClickRecord(std::string_view kind, const FeedInfo& post) = 0;
};

// The skins that a post's "likeKey" can give its like button.
class LikeSkins : public Facility {
 public:
  static constexpr std::string_view kName = "LikeSkins";

  // Absent for an unknown key.
  virtual Value entry(const std::string& likeKey) const = 0;
};

// A list's own way of opening what its posts point to.
class FeedActionHandler {
 public:
  virtual ~FeedActionHandler() = default;
  virtual void handleGoto(const FeedInfo& post, const std::string& gotoString) = 0;
};

}  // namespace vexa
