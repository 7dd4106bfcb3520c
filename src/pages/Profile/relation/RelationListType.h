#pragma once

#include <string_view>

#include "pages/Profile/relation/RelationHandle.h"

namespace vexa::profile {

// The three kinds of relation list. An unknown type has no entry, and its texts are empty.
struct RelationListType {
  static constexpr int kUnknown = 0;

  struct Item {
    int type;
    // The value of the page's parameter "type".
    std::string_view name;
    std::string_view title;
    std::string_view path;
    // What a follow or an unfollow from this list reports as its source.
    std::string_view source;
    std::string_view pageView;
    // The button's captions: for a user whom the viewer does not follow, and follows without being followed.
    std::string_view toFollow;
    std::string_view following;
  };

  static constexpr Item fans{
      .type = 1,
      .name = "fans",
      .title = "粉丝",
      .path = "/vexa/relation/fansList",
      .source = "fansList",
      .pageView = "profile_fans_pv",
      .toFollow = "回关",
      .following = "好友",
  };
  static constexpr Item follows{
      .type = 2,
      .name = "follow",
      .title = "关注的人",
      .path = "/vexa/relation/followingList",
      .source = "followList",
      .pageView = "profile_follow_pv",
      .toFollow = "关注",
      .following = "已关注",
  };
  static constexpr Item friends{
      .type = 3,
      .name = "friends",
      .title = "好友",
      .path = "/vexa/relation/friendsList",
      .source = "friendsList",
      .pageView = "profile_friend_pv",
      .toFollow = "关注",
      .following = "已关注",
  };

  using OpAction = decltype(&RelationHandle::follow);

  static int typeNamed(std::string_view name);
  static const Item* getItem(int type);
  static std::string_view getTitle(int type);
  static std::string_view getSource(int type);
  // Empty also for an unknown relation.
  static std::string_view getOpTitle(int type, std::string_view relation);
  static OpAction getOpAction(std::string_view relation);
};

}  // namespace vexa::profile
