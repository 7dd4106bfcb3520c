#pragma once

#include "pages/model/UserProfile.h"

namespace vexa {

// One post, or the card that invites the user to publish one.
struct FeedInfo {
  static constexpr int kThemePost = 1;
  static constexpr int kThemePrompt = 3;

  // The place of a post, as the feed's resource card shows it.
  struct PoiProfile {
    bool showCost = false;
    std::string cost;
    std::string subCategory;
  };

  struct ContentData {
    std::string id;
    std::string content;
    std::vector<std::string> pics;
    std::string cover;
    std::string locationDesc;
    bool liked = false;
    int64_t likeCount = 0;
    // Names a skin of the like button.
    std::string likeKey;
    int64_t commentCount = 0;
    // The goto string of the post's detail page.
    std::string action;
    PoiProfile poiProfile;
    // The page's own: the text has been folded, and the user has unfolded it.
    bool canShowAll = false;
    bool showAll = false;

    static ContentData from(const Value& data);
  };

  struct Source {
    std::string id;
    // The picture's width by its height.
    double ratio = 1;
    std::string title;
    std::string desc;
    // "r,g,b"
    std::string bgColor;
    // What the prompt card, or a post's chat button, opens.
    std::string action;
    bool online = false;
    UserProfile userInfo;
    // The author's id, in the host's feed.
    std::string owner;
    std::optional<ContentData> contentData;

    static Source from(const Value& source);
  };

  int64_t theme = 0;
  Source source;

  static FeedInfo from(const Value& feed);
};

}  // namespace vexa
