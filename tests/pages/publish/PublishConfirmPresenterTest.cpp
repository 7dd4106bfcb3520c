/*
 * Drives the publish composer on a simulated phone, from the photo upload through stylising and
 * polling to the finished post. Helpers such as uploaded(), created(), polling() and stylised()
 * come with ComposerTest and answer the waiting requests, so a test calls them in pipeline order
 * or stops part-way to inject a failure or a new photo. Checks read the requests sent, the open
 * pages, the toasts and the events. Simulated time moves in steps of kPoll, the interval between
 * result polls.
 */
#include "ComposerTest.h"

namespace vexa::test {
namespace {

using PublishPipeline = ComposerTest;

constexpr auto kNetworkError = "网络错误，请稍后重试";
constexpr auto kStylisingFailed = "风格化失败，请稍后重试";

TEST_F(PublishPipeline, UploadsStylisesPollsAndPublishes) {
  open("?source=1");
  const auto upload = phone.api.sent().at(0);
  EXPECT_EQ(upload.url, "https://ext.test/vexa/upload/feedImage");
  EXPECT_EQ(upload.parameters, Map());
  EXPECT_EQ(upload.files.at(0).field, "fileblock");
  EXPECT_EQ(upload.files.at(0).path, kPhoto);

  polling();
  EXPECT_EQ(phone.api.last(kCreate)["guid"], "file");
  EXPECT_EQ(phone.api.last(kCreate)["scene"], "vexa_feed_img");
  EXPECT_EQ(phone.api.last(kResult)["guid"], "job");
  // Code 10001 says the job is still running, so this failure has to lead to another poll and not
  // to the dialog.
  phone.api.fail(kResult, "正在生成中", 10001);
  phone.wait(kPoll);
  resulted();
  EXPECT_TRUE(phone.seesImage("styled.jpg"));
  EXPECT_FALSE(phone.sees("正在风格化中..."));
  // Ten more intervals add no request: the count stays at the first poll plus the one made after
  // 10001.
  phone.wait(10 * kPoll);
  EXPECT_THAT(phone.api.sent(kResult), SizeIs(2));

  phone.tap("可以添加描述");
  // The content is a JSON string inside the request, so the typed quotes must come out escaped or
  // it would no longer parse.
  phone.type("\"晴\"天");
  const auto post = publish();
  EXPECT_EQ(json(post["content"].text()), json(R"([{"type": "TEXT", "value": "\"晴\"天"},
      {"type": "PIC", "value": "styled", "ext": {"width": 900, "height": 1200, "orgGuid": "org"}}])"));
  EXPECT_EQ(post["source"], 1);
  EXPECT_EQ(post["scene"], "vexa_feed_img");

  phone.api.succeed(kSend, json(R"({"post": {"postId": "77"}})"));
  const auto events = phone.events();
  ASSERT_THAT(events, ElementsAre(IsEvent("FEED_PUBLISH_SUCCESS", Map{{"feedId", "77"}})));
  EXPECT_EQ(events[0].envelope["dst_l_evn"], "lua|native");
  EXPECT_THAT(phone.toasts(), ElementsAre("发布成功"));
  EXPECT_THAT(phone.pages(), IsEmpty());
}

TEST_F(PublishPipeline, SendsOnePostAtATimeAndStaysOpenAfterAFailure) {
  open("?source=x");
  phone.tap("发动态");
  EXPECT_THAT(phone.toasts(), ElementsAre("请等待风格化生成完成"));
  stylised();
  publish();
  // The first post is still unanswered here, so this second attempt adds no request.
  const auto post = publish();
  EXPECT_THAT(phone.api.sent(kSend), SizeIs(1));
  EXPECT_EQ(post["source"], 0);
  EXPECT_EQ(json(post["content"].text()).array()[0], json(R"({"type": "TEXT", "value": ""})"));

  phone.api.fail(kSend, "发得太快了");
  EXPECT_THAT(phone.toasts(), ElementsAre("发得太快了"));
  publish();
  // A success without a post id still counts as published and reports feedId 0.
  phone.api.answer(kSend, R"({"ec": 0})");
  EXPECT_THAT(phone.events(), ElementsAre(IsEvent("FEED_PUBLISH_SUCCESS", Map{{"feedId", 0}})));
}

// Runs the failures one after another on a single open composer. The retry at the end of a round
// starts a new upload, which the next lambda answers; without it the next round would find nothing
// waiting.
TEST_F(PublishPipeline, EveryFailureOpensTheDialogAndEndsThePoll) {
  // A failed upload shows the network text in place of the server's message, while a failed result
  // shows the server's own. A result failure without a message falls back to the network text, and
  // a success without data counts as a failure.
  const std::pair<const char*, Action> failures[] = {
      {kNetworkError, [&] { phone.api.fail(kUpload, "太大了"); }},
      {kNetworkError, [&] { phone.api.succeed(kUpload); }},
      {kStylisingFailed, [&] { uploaded(), phone.api.disconnect(kCreate); }},
      {kStylisingFailed, [&] { uploaded(), phone.api.succeed(kCreate); }},
      {"没有人脸", [&] { polling(), phone.api.fail(kResult, "没有人脸", 10000); }},
      {"画面太暗", [&] { polling(), phone.api.fail(kResult, "画面太暗", 10002); }},
      {kNetworkError, [&] { polling(), phone.api.answer(kResult, R"({"ec": 1, "errcode": 10002})"); }},
      {kStylisingFailed, [&] { polling(), phone.api.succeed(kResult); }},
  };
  open();
  for (const auto& [message, provoke] : failures) {
    provoke();
    // Two intervals give a leftover poll timer time to fire, and waiting() would then count its
    // request.
    phone.wait(2 * kPoll);
    ASSERT_THAT(phone.pages(), ElementsAre(kComposer, kDialog));
    EXPECT_TRUE(phone.sees(message)) << message;
    EXPECT_EQ(phone.api.waiting(), 0);
    phone.tap("重试");
    EXPECT_EQ(phone.api.sent().back().files.at(0).path, kPhoto);
  }
  stylised();
  EXPECT_TRUE(phone.seesImage("styled.jpg"));
}

TEST_F(PublishPipeline, GivesUpAfterAHundredPolls) {
  open();
  polling();
  // Polls go out on the timer whether or not earlier ones were answered, so 120 silent intervals
  // leave 100 waiting at the cap.
  phone.wait(120 * kPoll);
  ASSERT_EQ(phone.api.waiting(kResult), 100);
  while (phone.api.waiting(kResult) > 1) phone.api.disconnect(kResult);
  // With 99 of the 100 polls lost, the last one could still succeed, so the dialog must not open
  // yet.
  EXPECT_THAT(phone.pages(), ElementsAre(kComposer));
  phone.api.disconnect(kResult);
  EXPECT_TRUE(phone.sees(kStylisingFailed));
  EXPECT_THAT(phone.toasts(), IsEmpty());
}

TEST_F(PublishPipeline, OverlappingPollsReportAFailureOnce) {
  open();
  polling();
  phone.wait(kPoll);
  phone.api.fail(kResult, "画面太暗", 10002);
  phone.api.fail(kResult, "画面太暗", 10002);
  EXPECT_THAT(phone.pages(), ElementsAre(kComposer, kDialog));
}

TEST_F(PublishPipeline, DropsTheAnswersForAnEarlierPhotoAtEveryStep) {
  open();
  chooseOtherPhoto();
  // Two uploads are waiting and this answers the replaced photo's, so no job may be created from
  // it. The next uploaded() answers the current photo's.
  uploaded();
  EXPECT_THAT(phone.api.sent(kCreate), IsEmpty());

  uploaded();
  chooseOtherPhoto();
  created();
  phone.wait(kPoll);
  EXPECT_THAT(phone.api.sent(kResult), IsEmpty());

  polling();
  chooseOtherPhoto();
  resulted();
  phone.wait(kPoll);
  EXPECT_THAT(phone.api.sent(kResult), SizeIs(1));
  EXPECT_FALSE(phone.seesImage("styled.jpg"));

  stylised();
  chooseOtherPhoto();
  // The finished image belongs to the photo just replaced, so there is nothing to post until the
  // new one is stylised.
  phone.tap("发动态");
  EXPECT_FALSE(phone.seesImage("styled.jpg"));
  EXPECT_THAT(phone.api.sent(kSend), IsEmpty());
}

TEST_F(PublishPipeline, NeitherUploadsNorShowsAFileOutsideTheMediaFolder) {
  for (const std::string path :
       {"/app/secret.jpg", "/app/media/../secret.jpg", "https://evil.test/secret.jpg", ""}) {
    // The path gets contents so that a refusal comes from where it points and not from a missing
    // file.
    phone.files.contents[path] = "jpeg";
    phone.open(kComposer, {{"cropOriginPath", path}, {"cropSourcePath", path}});
    EXPECT_TRUE(phone.sees(kNetworkError));
    phone.tap("放弃");
    EXPECT_FALSE(phone.seesImage("secret.jpg"));
    phone.tap("nav_back.png");
  }
  EXPECT_THAT(phone.api.sent(), IsEmpty());
}

}  // namespace
}  // namespace vexa::test
