/*
 * Records and withdraws the caller's likes of posts, comments and avatars. Each handler first
 * looks up what is liked, then inserts or deletes one row, and tells the owner only when a like is
 * given. Posts and comments share a route and are told apart by the action text, while avatars
 * have a route of their own.
 */
#include "localapi/endpoints/Endpoints.h"
#include "localapi/records/Avatars.h"
#include "localapi/records/Notices.h"
#include "localapi/records/Posts.h"
#include "localapi/records/Users.h"

namespace vexa::localapi {
namespace {

// Both statements take the post and then the caller, so one argument list serves either. INSERT OR
// IGNORE lets a repeated like pass without an error.
Map likePost(Call& call, bool likes) {
  const auto post = findPost(call, call.whole("contentId"));
  call.db.run(likes ? "INSERT OR IGNORE INTO post_likes VALUES (?, ?)"
                    : "DELETE FROM post_likes WHERE post = ? AND user = ?",
              {post["id"], call.me});
  if (likes) notify(call.db, {"like", post["author"], call.me, post["id"], {}, post["picture"]}, call.now);
  // Counted after the write, so the number includes the caller's change.
  return {{"likeCount", call.db.number("SELECT count(*) FROM post_likes WHERE post = ?", {post["id"]})}};
}

Map likeComment(Call& call, bool likes) {
  const auto comment = findComment(call, call.whole("contentId"));
  call.db.run(likes ? "INSERT OR IGNORE INTO comment_likes VALUES (?, ?)"
                    : "DELETE FROM comment_likes WHERE comment = ? AND user = ?",
              {comment["id"], call.me});
  if (likes) {
    const auto post = findPost(call, comment["post"]);
    notify(call.db, {"like_comment", comment["author"], call.me, post["id"], comment["id"], post["picture"]},
           call.now);
  }
  return {{"likeCount", commentInfo(call, comment)["likeCount"]}};
}

Answer likeContent(Call& call) {
  const auto action = call.text("action");
  const bool likes = !action.starts_with("CANCEL_");
  // The prefix alone sets `likes`, so the whole text is matched here: an unknown action such as
  // CANCEL_X reaches the BadRequest below with nothing written.
  if (action == "LIKE_POST" || action == "CANCEL_LIKE_POST") return likePost(call, likes);
  if (action == "LIKE_COMMENT" || action == "CANCEL_LIKE_COMMENT") return likeComment(call, likes);
  return {Code::BadRequest, "请求参数不合法"};
}

Answer likeAvatar(Call& call) {
  const auto owner = findUser(call, call.whole("remoteId"))["id"];
  // Stands before the write, so a caller whom the owner has blocked can neither like nor take a
  // like back.
  require(!hasBlockedCaller(call, owner), Code::Forbidden, "由于对方的设置，你无法点赞");
  const auto avatar = findReadyAvatar(call, owner.whole(), call.text("guid"));
  // Any number but 1 withdraws the like.
  const bool likes = call.whole("like") == 1;
  call.db.run(likes ? "INSERT OR IGNORE INTO avatar_likes VALUES (?, ?, ?)"
                    : "DELETE FROM avatar_likes WHERE owner = ? AND guid = ? AND user = ?",
              {owner, avatar["guid"], call.me});
  if (likes) {
    const auto type = avatar.contains("clip") ? "like_video_avatar" : "like_avatar";
    notify(call.db, {.type = type, .user = owner, .actor = call.me, .picture = avatar["picture"]}, call.now);
  }
  return {};
}

constexpr Endpoint kEndpoints[] = {
    {"/vexa/feed/like", likeContent},
    {"/vexa/user/profile/avatar/like", likeAvatar},
};

}  // namespace

Endpoints likeEndpoints() {
  return kEndpoints;
}

}  // namespace vexa::localapi
