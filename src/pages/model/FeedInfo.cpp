/*
 * Reads a feed entry in layers: the theme and the source, then the source's author, and the post's
 * content where there is one. Each layer fills in its own defaults, so a partial entry still gives
 * a complete record.
 */
#include "pages/model/FeedInfo.h"

namespace vexa {

FeedInfo::ContentData FeedInfo::ContentData::from(const Value& data) {
  std::vector<std::string> pics;
  // An entry that is not a text still takes its place in the list, so indexes match those of the
  // server's pictures.
  for (const auto& picture : data["pics"].items()) pics.push_back(picture.text());
  const Value& place = data["ext"]["poiProfile"];
  return {
      .id = data["id"].toText(),
      .content = data["content"].toText(),
      .pics = std::move(pics),
      .cover = data["cover"].text(),
      .locationDesc = data["locationDesc"].text(),
      .liked = readFlag(data["liked"]),
      .likeCount = readCount(data["likeCount"]),
      .likeKey = data["likeKey"].toText(),
      .commentCount = readCount(data["commentCount"]),
      .action = data["action"].text(),
      .poiProfile = {readFlag(place["showCost"]), place["poiSiteInfo"]["cost"].toText(),
                     place["poiSiteInfo"]["category"]["subCategory"].text()},
  };
}

FeedInfo::Source FeedInfo::Source::from(const Value& source) {
  // contentData stays empty when the source carries no such object, so it must be tested before
  // use; userInfo is always there, if need be with empty fields.
  return {
      .id = source["id"].toText(),
      .ratio = source["ratio"].toNumber().value_or(1),
      .title = source["title"].toText(),
      .desc = source["desc"].toText(),
      .bgColor = source["bgColor"].text("255,212,160"),
      .action = source["action"].text(),
      .online = readWhole(source["onlineStatus"]) == 1,
      .userInfo = UserProfile::from(source["userInfo"]),
      .owner = source["basicInfo"]["owner"].toText(),
      .contentData = readOptional<ContentData>(source["contentData"]),
  };
}

FeedInfo FeedInfo::from(const Value& feed) {
  // A missing theme becomes 0, which is neither kThemePost nor kThemePrompt.
  return {readWhole(feed["theme"]).value_or(0), Source::from(feed["source"])};
}

}  // namespace vexa
