/*
 * Serves the comments below a post: listing, paging through replies, publishing and deleting.
 * Comments form two levels in one table, where a top-level comment has a null parent and a reply
 * carries the id of its top-level comment. Lists run from the highest id down, so the id of the
 * last row sent can serve as the cursor for the next page. publishComment() keeps to the two
 * levels, which the list queries rely on.
 */
#include "localapi/endpoints/Endpoints.h"
#include "localapi/records/Notices.h"
#include "localapi/records/Posts.h"
#include "localapi/records/ProfileFields.h"

namespace vexa::localapi {
namespace {

constexpr int64_t kRepliesShownAtFirst = 2;
constexpr int64_t kMostRepliesAtOnce = 10;
constexpr size_t kLongestComment = 500;

// Newest first, as the page puts a new reply on top; with `before`, those of a lower id.
std::vector<Map> repliesTo(Call& call, const Map& comment, Page page, int64_t before = 0) {
  // An id in before replaces the offset, which is then 0; applying both would skip rows twice.
  return call.db.rows(
      "SELECT * FROM comments WHERE parent = ?1 AND (?2 = 0 OR id < ?2) ORDER BY id DESC LIMIT ?3 OFFSET ?4",
      {comment["id"], before, page.limit(), before ? 0 : page.start});
}

Array commentList(Call& call, const std::vector<Map>& comments) {
  return listOf(comments, [&](const Map& comment) { return commentInfo(call, comment); });
}

// Sends the newest two replies along with the count of all, so that the page can tell whether to
// ask replies() for more.
Map thread(Call& call, const Map& comment) {
  const Page first{0, kRepliesShownAtFirst};
  auto replies = repliesTo(call, comment, first);
  first.trim(replies);
  return {{"parentComment", commentInfo(call, comment)},
          {"childrenComment", commentList(call, replies)},
          {"childrenCommentCount",
           call.db.number("SELECT count(*) FROM comments WHERE parent = ?", {comment["id"]})}};
}

// "index" and "next" are the id of the last comment sent, so that writing or deleting one shifts nothing.
Answer comments(Call& call) {
  const auto post = findPost(call, call.whole("postId"));
  const auto page = call.page("index");
  auto rows = call.db.rows(
      "SELECT * FROM comments WHERE post = ?1 AND parent IS NULL AND (?2 = 0 OR id < ?2) "
      "ORDER BY id DESC LIMIT ?3",
      {post["id"], page.start, page.limit()});
  // Trimmed before rows.back() is read, so that next names the last comment sent; an empty page
  // hands back the cursor it got.
  const auto remain = page.trim(rows);
  return Map{{"lists", listOf(rows, [&](const Map& comment) { return thread(call, comment); })},
             {"remain", remain},
             {"next", rows.empty() ? page.start : rows.back()["id"].whole()},
             {"total", commentCount(call, post)}};
}

Answer replies(Call& call) {
  const auto page = call.page("index", kMostRepliesAtOnce);
  // untilTime holds a comment id, not a time: it is passed as before, and the id of the last reply
  // goes back under the same name.
  auto rows = repliesTo(call, findComment(call, call.whole("commentId")), page, call.whole("untilTime"));
  const auto remain = page.trim(rows);
  return Map{{"lists", commentList(call, rows)},
             {"remain", remain},
             {"untilTime", rows.empty() ? call.text("untilTime") : rows.back()["id"].toText()}};
}

// A reply to a reply joins the thread of its top-level comment.
Answer publishComment(Call& call) {
  const auto text = call.text("content");
  require(!isBlank(text), Code::BadRequest, "评论不能为空");
  require(characterCount(text) <= kLongestComment, Code::BadRequest, "评论不能超过500个字");

  const bool isReply = call.parameters.contains("replyCommentId");
  const auto answered = isReply ? findComment(call, call.whole("replyCommentId")) : Map();
  // A reply takes its post from the answered comment, so a postId sent with it has no effect.
  const auto post = findPost(call, isReply ? answered["post"].whole() : call.whole("postId"));
  // Replying to top-level comment 5 stores parent 5; replying to comment 8, itself under 5, also
  // stores 5, with the author of 8 as addressee. For a comment on the post itself the empty Map
  // leaves both null.
  const auto& parent = answered.contains("parent") ? answered["parent"] : answered["id"];
  const auto id = call.db.insert(
      "INSERT INTO comments (post, parent, author, addressee, text, time) VALUES (?, ?, ?, ?, ?, ?)",
      {post["id"], parent, call.me, answered["author"], text, call.now});

  const auto& told = (isReply ? answered : post)["author"];
  notify(call.db, {isReply ? "comment_comment" : "comment", told, call.me, post["id"], id, post["picture"]},
         call.now);
  return commentInfo(call, findComment(call, id));
}

Answer deleteComment(Call& call) {
  const auto comment = findComment(call, call.whole("commentId"));
  // The post is looked up only when the caller did not write the comment; its author may delete
  // what others wrote below it.
  require(comment["author"] == call.me || findPost(call, comment["post"])["author"] == call.me,
          Code::Forbidden, "你没有权限删除这条评论");
  call.db.run("DELETE FROM comments WHERE id = ?", {comment["id"]});
  return {};
}

constexpr Endpoint kEndpoints[] = {
    {"/vexa/feed/comment/list", comments},
    {"/vexa/feed/comment/detail", replies},
    {"/vexa/feed/comment/publish", publishComment},
    {"/vexa/feed/comment/delete", deleteComment},
};

}  // namespace

Endpoints commentEndpoints() {
  return kEndpoints;
}

}  // namespace vexa::localapi
