/*
 * Looks up posts and comments on behalf of a caller and builds the maps that describe them. The
 * find functions refuse what the caller may not see, while the info functions take a row already
 * found and add likes, counts, links and the people involved. Likes and comments are counted by
 * query for each item, so every map built costs several queries.
 */
#include "localapi/records/Posts.h"

#include "localapi/api/Calendar.h"
#include "localapi/records/Users.h"

namespace vexa::localapi {
namespace {

constexpr int kPostTheme = 1;

Map contentData(Call& call, const Map& post) {
  // One query gives both the total and the caller's own likes; being an aggregate, it returns a
  // row even for a post that nobody likes.
  const auto likes =
      *call.db.row("SELECT count(*) AS total, sum(user = ?) AS mine FROM post_likes WHERE post = ?",
                   {call.me, post["id"]});
  return {{"id", post["id"].toText()},
          {"content", post["text"]},
          {"pics", Array{call.links.largePicture(post["picture"])}},
          {"cover", call.links.smallPicture(post["picture"])},
          {"locationDesc", post["place"]},
          {"liked", likes["mine"].whole()},
          {"likeCount", likes["total"]},
          {"commentCount", commentCount(call, post)},
          {"action", call.links.gotoPost(post["id"], "profile")}};
}

// Comments stay in their threads while their author's account waits for deletion.
Map commenter(Call& call, const Value& id) {
  if (const auto user = call.db.row("SELECT * FROM people WHERE id = ?", {id}))
    return userSummary(call, *user);
  return {{"userId", id.toText()},
          {"name", "已注销用户"},
          {"avatarBgUrl", call.links.icon("avatar_placeholder")},
          {"action", call.links.gotoProfile(id)}};
}

}  // namespace

Map findPost(Call& call, const Value& id) {
  // The join drops a post whose author has no row in `people`, so it is refused like one that
  // doesn't exist.
  const auto post =
      call.db.row("SELECT posts.* FROM posts JOIN people ON people.id = author WHERE posts.id = ?", {id});
  // The post is tested first, as its author can't be read without a row. A blocked caller gets the
  // same answer as for a deleted post, and so doesn't learn of the block.
  require(post && !hasBlockedCaller(call, (*post)["author"]), Code::PostGone, "动态不存在或已被删除");
  return *post;
}

Map findComment(Call& call, const Value& id) {
  const auto comment = call.db.row("SELECT * FROM comments WHERE id = ?", {id});
  require(comment.has_value(), Code::NotFound, "评论不存在或已被删除");
  // Called only for its refusal: a comment can't be reached when its post is gone or its author
  // has blocked the caller.
  findPost(call, (*comment)["post"]);
  return *comment;
}

std::vector<Map> postsOf(Call& call, const Map& author, Page page, int64_t before) {
  // A list comes back empty here, where findPost would refuse.
  if (hasBlockedCaller(call, author["id"])) return {};
  // There are two ways to page. With `before` at 50 the posts from id 49 down are given and the
  // offset is 0, since adding the page's start would skip posts twice. With `before` at 0 the
  // offset alone decides.
  return call.db.rows(
      "SELECT * FROM posts WHERE author = ?1 AND (?2 = 0 OR id < ?2) ORDER BY id DESC LIMIT ?3 OFFSET ?4",
      {author["id"], before, page.limit(), before ? 0 : page.start});
}

Map feedInfo(Call& call, const Map& post) {
  // The author is looked up once and serves the chat link, the online status and the summary.
  const auto author = findUser(call, post["author"]);
  const Map source{{"id", post["id"].toText()},
                   {"ratio", post["ratio"]},
                   {"desc", timeDesc(post["time"].whole(), call.now) + "发布"},
                   {"action", call.links.gotoChat(author["id"])},
                   {"onlineStatus", author["online"]},
                   {"userInfo", userSummary(call, author)},
                   {"contentData", contentData(call, post)}};
  return {{"theme", kPostTheme}, {"source", source}};
}

Map commentInfo(Call& call, const Map& comment) {
  const auto likes =
      *call.db.row("SELECT count(*) AS total, sum(user = ?) AS mine FROM comment_likes WHERE comment = ?",
                   {call.me, comment["id"]});
  const Map info{{"commentId", comment["id"].toText()},
                 {"postId", comment["post"].toText()},
                 {"content", comment["text"]},
                 {"commentTimeDesc", timeDesc(comment["time"].whole(), call.now)},
                 {"liked", likes["mine"].whole()},
                 {"likeCount", likes["total"]},
                 {"user", commenter(call, comment["author"])}};
  // The name goes through `commenter`, so an addressee missing from `people` gets the same
  // placeholder name as an author would.
  if (comment.contains("addressee")) info.put("toName", commenter(call, comment["addressee"])["name"]);
  return info;
}

// Counts comments whatever the state of their authors' accounts, which matches `commenter` still
// showing them.
int64_t commentCount(Call& call, const Map& post) {
  return call.db.number("SELECT count(*) FROM comments WHERE post = ?", {post["id"]});
}

}  // namespace vexa::localapi
