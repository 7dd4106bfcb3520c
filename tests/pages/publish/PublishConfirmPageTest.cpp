/*
 * Tests the page that turns a photo into a post: what it uploads, which place it sends, how it
 * asks for location permission and how its progress bar runs. The fixture's helpers bring the page
 * to the point where it can publish, and events stand in for the choices made on other pages.
 * Location tests compare the same four fields of the send request.
 */
#include "ComposerTest.h"
#include "host/services/LocationAlert.h"

namespace vexa::test {
namespace {

using Composer = ComposerTest;

constexpr auto kPicker = "publish/LocationSelectPage.lua";

// Fields the post lacks become null, so placeOf(Map()) stands for a post that sends no place at
// all.
Array placeOf(const Value& post) {
  return {post["lat"], post["lng"], post["sid"], post["sname"]};
}

// Takes the place of the system's alert and keeps the last one shown for the test to read.
struct RecordedAlert : LocationAlert {
  Map shown;
  void show(const Map& alert) override { shown = alert; }
};

TEST_F(Composer, RecordsWhereThePhotoCameFrom) {
  for (const auto* query : {"?source=1", "?source=0", ""}) open(query);
  const Map photo{{"picture", "photo"}};
  const Map shoot{{"picture", "shoot"}};
  EXPECT_THAT(phone.analytics.uploaded("vexa_issue_pv"), ElementsAre(photo, shoot, shoot));
}

TEST_F(Composer, SendsThePositionThenTheChosenPlaceThenNothing) {
  const auto placeSent = [&] {
    const auto post = publish();
    // Failing the send keeps the composer open, so the same page can publish again with another
    // place.
    phone.api.disconnect(kSend);
    return Value(placeOf(post));
  };
  open();
  stylised();
  EXPECT_EQ(placeSent(), (Array{"39.9", "116.4", "", ""}));

  phone.post("EVENT_PUBLISH_LOCATION_SELECTED",
             Map{{"id", "1"}, {"name", "书店"}, {"lat", "1"}, {"lng", "2"}});
  phone.post("EVENT_PUBLISH_LOCATION_SELECTED", Map{{"id", "2"}, {"name", "公园"}, {"lat", "3"}});
  EXPECT_TRUE(phone.sees("公园"));
  // The second place has no longitude and sends 0; neither the first place's 2 nor the phone's
  // 116.4 may be mixed in.
  EXPECT_EQ(placeSent(), (Array{"3", 0, "2", "公园"}));

  phone.tap("vexa_publish_lication_close.png");
  EXPECT_TRUE(phone.sees("添加位置"));
  EXPECT_FALSE(phone.seesImage("vexa_publish_lication_close.png"));
  // Removing the place also withholds the phone's own position, which was sent before a place was
  // chosen.
  EXPECT_EQ(placeSent(), placeOf(Map()));
}

TEST_F(Composer, WithoutPermissionOnIosAlertsAndSendsNoPosition) {
  const auto alert = phone.host().facilities.offer(std::make_shared<RecordedAlert>());
  phone.location.permitted = false;
  open();
  phone.tap("添加位置");
  EXPECT_EQ(alert->shown["title"], "定位服务未开启");
  EXPECT_THAT(phone.pages(), ElementsAre(kComposer));
  stylised();
  EXPECT_EQ(Value(placeOf(publish())), placeOf(Map()));

  phone.location.permitted = true;
  phone.tap("添加位置");
  EXPECT_EQ(phone.gotos().back().action, kGotoHalfSheet);
  EXPECT_THAT(phone.pages(), ElementsAre(kComposer, kPicker));
}

TEST_F(Composer, OnAndroidOpensThePickerOnlyWhenThePermissionCheckSucceeds) {
  PagePhone android(registerPublishPages, Device::android());
  // This second phone starts without the fixture's photos, so it takes them over before the page
  // opens.
  android.files.contents = phone.files.contents;
  android.location.permitted = false;
  android.open(kComposer, {{"cropOriginPath", kPhoto}});
  android.tap("添加位置");
  EXPECT_THAT(android.pages(), ElementsAre(kComposer));
  android.location.permitted = true;
  android.tap("添加位置");
  EXPECT_THAT(android.pages(), ElementsAre(kComposer, kPicker));
}

TEST_F(Composer, TakesTheCoverAndTheFileOfANewChoiceApart) {
  open();
  phone.tap("重选");
  EXPECT_EQ(phone.gotos().back().parameters["justGlobalEvent"], 1);
  phone.back();

  // The two paths act separately: cropOriginPath starts an upload and leaves the cover, while
  // cropSourcePath changes the cover and uploads nothing. That makes two requests, counting the
  // first upload.
  phone.post("event_media_confirm", Map{{"cropOriginPath", kOtherPhoto}});
  EXPECT_EQ(phone.api.sent().back().files.at(0).path, kOtherPhoto);
  EXPECT_TRUE(phone.seesImage(kPhoto));

  phone.post("event_media_confirm", Map{{"cropSourcePath", kOtherPhoto}});
  EXPECT_TRUE(phone.seesImage(kOtherPhoto));
  EXPECT_THAT(phone.api.sent(), SizeIs(2));
}

TEST_F(Composer, FillsTheBarInTenSecondsAndStartsItAgainWithANewUpload) {
  open();
  const auto track = phone.viewOf("正在风格化中...")->superview()->allSubviews().back();
  const auto fill = [&] { return track->allSubviews().at(0)->frame().width; };
  const double whole = track->frame().width - 5;
  EXPECT_EQ(fill(), 10);
  phone.wait(3.5);
  // The bar gains a tenth each second, so 3.5 seconds give 0.3; the half second keeps the check
  // clear of a step.
  EXPECT_NEAR(fill(), 0.3 * whole, 0.5);
  phone.wait(20);
  EXPECT_NEAR(fill(), whole, 0.5);

  // Two choices in a row must leave one timer running: with two, the bar would stand at 0.2 after
  // 1.5 seconds.
  chooseOtherPhoto();
  chooseOtherPhoto();
  EXPECT_EQ(fill(), 10);
  phone.wait(1.5);
  EXPECT_NEAR(fill(), 0.1 * whole, 0.5);
}

}  // namespace
}  // namespace vexa::test
