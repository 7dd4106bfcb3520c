#pragma once

#include "host/ui/CommentPanel.h"
#include "pages/feeddetail/FeedDetailPages.h"
#include "support/pages/PageTest.h"

namespace vexa::test {

inline constexpr auto kPostPath = "vexa/feed/profile/index";
inline constexpr auto kListPath = "vexa/feed/comment/list";
inline constexpr auto kRepliesPath = "vexa/feed/comment/detail";
inline constexpr auto kPublishPath = "vexa/feed/comment/publish";
inline constexpr auto kLikePath = "vexa/feed/like";
inline constexpr auto kMoreButton = "1677656730523-more.png";

// The signed-in user is "1"; the post "p1" is by the user "2" unless a test says otherwise.
class DetailPageTest : public ::testing::Test {
 protected:
  explicit DetailPageTest(Device device = Device::ios()) : phone(registerFeedDetailPages, std::move(device)) {
    phone.signIn("1");
    phone.host().facilities.offer(std::make_shared<CommentInput>());
    phone.openBlank();
  }

  static Map user(const std::string& id) {
    return {{"userId", id},
            {"name", "用户" + id},
            {"sex", "F"},
            {"avatarBgUrl", "https://pictures.test/face" + id + ".jpg"},
            {"action", "[|profile_" + id + "|]"}};
  }

  // Its picture is low, so that the first comments show without scrolling.
  static Map post(const Map& content = {}, const Map& source = {}) {
    const Map contentData{{"id", "content1"},
                          {"content", "山间的早晨"},
                          {"pics", Array{"https://pictures.test/hills.jpg"}},
                          {"likeCount", 19},
                          {"commentCount", 70}};
    const Map whole{{"id", "p1"},
                    {"ratio", 8},
                    {"action", "[|chat|]"},
                    {"userInfo", user("2")},
                    {"contentData", contentData.putAll(content)}};
    return {{"source", whole.putAll(source)}};
  }

  // Its text is "评论" and its id.
  static Map comment(const std::string& id, const std::string& by = "3") {
    return {{"commentId", id}, {"postId", "p1"}, {"content", "评论" + id}, {"user", user(by)}};
  }

  static Map row(const Map& parent, const Array& replies = {}, std::optional<int> replyCount = {}) {
    return {{"parentComment", parent},
            {"childrenComment", replies},
            {"childrenCommentCount", replyCount.value_or(replies.size())}};
  }

  static Map page(const Array& rows, int remain = 0, int next = 0) {
    return {{"lists", rows}, {"remain", remain}, {"next", next}};
  }

  void open() { phone.open("feeddetail/FeedDetailPage.lua?postId=p1"); }

  void show(const Map& shown, const Array& rows = {}) {
    open();
    phone.api.succeed(kPostPath, shown);
    phone.api.succeed(kListPath, page(rows));
  }

  void send(std::string_view text) {
    phone.type(text);
    phone.enter();
  }

  // The host reports another comment count, on which the page asks for the first page again.
  void provokeRefresh() {
    const Map param{{"feedId", "p1"}, {"isLike", 0}, {"likeCount", 19}, {"commentCount", 500}};
    phone.post("Feed_List_To_Lua", Map{{"action", "detailBack"}, {"param", param}});
  }

  // The texts of the visible comments and replies, from the top.
  std::vector<std::string> comments() {
    auto texts = phone.texts();
    std::erase_if(texts, [](const std::string& text) {
      return !text.starts_with("评论") || text == "评论" || text == "评论成功";
    });
    return texts;
  }

  bool isOpen() { return phone.pages().size() == 2; }

  PagePhone phone;
};

}  // namespace vexa::test
