/*
 * Lists, shows, publishes and deletes posts. A post can be published only with a picture that a
 * styling job of the same user has produced, so publishing looks into the table of those jobs
 * before it writes. Lists go out in pages, each answer carrying the position and post id that the
 * next request sends back.
 */
#include "host/value/Json.h"
#include "localapi/endpoints/Endpoints.h"
#include "localapi/records/Posts.h"
#include "localapi/records/ProfileFields.h"
#include "localapi/records/Users.h"

namespace vexa::localapi {
namespace {

constexpr int kPromptTheme = 3;
constexpr size_t kLongestText = 1000;
constexpr size_t kLongestPlace = 50;

Map publishPrompt(Call& call) {
  const Map source{{"id", "prompt"},
                   {"title", "此刻"},
                   {"desc", "记录今天\n的小美好"},
                   {"bgColor", "255,212,160"},
                   {"action", call.links.gotoPublish()}};
  return {{"theme", kPromptTheme}, {"source", source}};
}

// "untilTime" is the id of the last post sent, so that a post added or deleted meanwhile shifts nothing.
Answer userPosts(Call& call) {
  const auto author = findUser(call, call.text("remoteId").empty() ? call.me : call.whole("remoteId"));
  const auto page = call.page("index");
  auto posts = postsOf(call, author, page, call.whole("untilTime"));
  const auto remain = page.trim(posts);

  Array list;
  // Added after the trim and left out of "next", which counts posts alone: ten posts from start 0
  // give eleven entries but a "next" of 10.
  if (page.start == 0 && author["id"] == call.me) list.add(publishPrompt(call));
  for (const auto& post : posts) list.add(feedInfo(call, post));
  return Map{{"lists", list},
             {"remain", remain},
             {"next", page.start + std::ssize(posts)},
             {"untilTime", posts.empty() ? call.text("untilTime") : posts.back()["id"].toText()}};
}

Answer postDetail(Call& call) {
  return feedInfo(call, findPost(call, call.whole("postId")));
}

// Takes the first item of the given type from the JSON in "content". Without one the result is
// empty, so a post without TEXT goes through with no text.
std::string contentOfType(Call& call, std::string_view type) {
  for (const auto& item : parseJson(call.text("content")).value_or(Value()).items()) {
    if (item["type"] == type) return item["value"].text();
  }
  return {};
}

Answer publish(Call& call) {
  const auto text = contentOfType(call, "TEXT");
  const auto picture = contentOfType(call, "PIC");
  const auto place = call.text("sname");
  require(characterCount(text) <= kLongestText, Code::BadRequest, "描述不能超过1000个字");
  require(characterCount(place) <= kLongestPlace, Code::BadRequest, "位置名称过长");
  // A failed job has no result stored and so never matches a picture.
  const auto job =
      call.db.row("SELECT source FROM stylings WHERE user = ? AND result = ?", {call.me, picture});
  require(job.has_value(), Code::BadRequest, "图片已失效，请重新上传");

  // QSizeF makes the division below a real one: 600 by 800 gives 0.75, where whole numbers would
  // give 0.
  const QSizeF size = call.media.picture((*job)["source"].text()).size();
  const auto post = call.db.insert(
      "INSERT INTO posts (author, text, picture, ratio, place, time) VALUES (?, ?, ?, ?, ?, ?)",
      {call.me, text, picture, size.width() / size.height(), place, call.now});
  return Map{{"post", Map{{"postId", std::to_string(post)}}}};
}

Answer deletePost(Call& call) {
  const auto post = findPost(call, call.whole("postId"));
  // Checked before the delete, which goes by the post's id alone.
  require(post["author"] == call.me, Code::Forbidden, "只能删除自己的动态");
  call.db.run("DELETE FROM posts WHERE id = ?", {post["id"]});
  return {};
}

// This world recommends no memories, so there is nothing to turn off.
Answer closeMemories(Call&) {
  return {};
}

constexpr Endpoint kEndpoints[] = {
    {"/vexa/feed/myLists", userPosts},
    {"/vexa/feed/profile/index", postDetail},
    {"/vexa/feed/publish/send", publish},
    {"/vexa/feed/delete", deletePost},
    {"/v4/feed/memory/closeProfileFeedRec", closeMemories},
};

}  // namespace

Endpoints postEndpoints() {
  return kEndpoints;
}

}  // namespace vexa::localapi
