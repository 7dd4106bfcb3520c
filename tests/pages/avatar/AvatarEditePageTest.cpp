#include "host/services/Album.h"
#include "host/ui/VideoView.h"
#include "pages/avatar/AvatarPages.h"
#include "support/pages/PageTest.h"

namespace vexa::test {
namespace {

constexpr auto kStyles = "vexa/user/profile/avatars";
constexpr auto kUpdated = "AvatarConfirmPage_updateAvatar";

// The video shares its guid with the picture, which is in both groups.
constexpr auto kGroups = R"([
  {"styleTitle": "本人", "styleDetail": [
    {"avatarGuid": "a", "type": "IMAGE", "avatarUrl": "a_S", "avatarLargeUrl": "a_L", "status": 0},
    {"avatarGuid": "a", "type": "VIDEO", "avatarUrl": "v_S", "avatarLargeUrl": "v_L", "status": 0,
     "videoUrl": "v.mp4", "selected": true},
    {"avatarGuid": "b", "status": 1}, {"avatarGuid": "c", "status": 2}]},
  {"styleDetail": [{"avatarGuid": "a", "type": "IMAGE", "avatarUrl": "a_S", "avatarLargeUrl": "a_L", "status": 0}]}])";

struct NotedAlbum : Album {
  std::vector<std::string> saved;
  // Can be switched during a test to turn the host into one that saves pictures only.
  bool takesVideos = true;

  void savePicture(const std::string& address) override { saved.push_back("picture " + address); }
  bool savesVideos() const override { return takesVideos; }
  void saveVideo(const std::string& address) override { saved.push_back("video " + address); }
};

class AvatarEditor : public PageTest<registerAvatarPages> {
 protected:
  void SetUp() override {
    phone.standIn("goto_avatar_record", "Recorder");
    phone.open("avatar/index.lua");
  }

  // Needs a waiting request, so a second load() works only after the page has asked again. The
  // fields in data come on top of the groups.
  void load(const Map& data = {}) { phone.api.succeed(kStyles, data.put("avatars", json(kGroups))); }

  // Offered while the fixture is built, thus before SetUp() opens the page.
  const Ref<NotedAlbum> album = phone.host().facilities.offer(std::make_shared<NotedAlbum>());
};

TEST_F(AvatarEditor, ShowsAChoiceAtOnceInEveryGroupAndSavesItQuietly) {
  load();
  EXPECT_TRUE(phone.seesImage("v.mp4"));
  // Picture and video share the guid "a", so the type must count as well: with the video selected
  // there is one mark. The picture is in both groups, so choosing it gives two.
  EXPECT_THROW(phone.viewOf("ic_avatar_select.png#2"), std::exception);
  phone.tap("a_S");
  EXPECT_TRUE(phone.seesImage("a_L"));
  EXPECT_FALSE(phone.seesImage("v.mp4"));
  EXPECT_NO_THROW(phone.viewOf("ic_avatar_select.png#2"));
  // The event is out before the change request has been answered.
  EXPECT_THAT(phone.events(), ElementsAre(IsEvent(kUpdated, Map{{"avatarUrl", "a_L"}})));
  EXPECT_EQ(phone.api.last("avatar/change")["guid"], "a");
  EXPECT_EQ(phone.api.last("avatar/change")["type"], "IMAGE");
  phone.api.fail("avatar/change", "出错了");
  // A failed change is not reported to the user.
  EXPECT_THAT(phone.toasts(), IsEmpty());
}

TEST_F(AvatarEditor, OnlyExplainsAvatarsThatAreNotReady) {
  load();
  // These captions belong to avatars "b" and "c", with status 1 and 2. A tap on either brings a
  // toast and no change request.
  phone.tap("加工中");
  phone.tap("每日解锁");
  EXPECT_THAT(phone.toasts(), ElementsAre("正在制作中，先去看看别的吧", "每天自动解锁一个风格"));
  EXPECT_THAT(phone.api.sent("avatar/change"), IsEmpty());
}

TEST_F(AvatarEditor, PausesItsVideoAtATapAndUnderAnotherPage) {
  load();
  const auto video = std::dynamic_pointer_cast<VideoView>(phone.viewOf("v.mp4"));
  // A tap on the picture area pauses the video, the play icon resumes it, and covering the page
  // pauses it again.
  phone.tap("180,250");
  EXPECT_FALSE(video->isPlaying());
  phone.tap("play-circle-rounded.png");
  EXPECT_TRUE(video->isPlaying());
  // The still picture is gone once the video plays.
  EXPECT_FALSE(phone.seesImage("v_L"));
  phone.openBlank();
  EXPECT_FALSE(video->isPlaying());
}

TEST_F(AvatarEditor, StartsNoVideoWhileItIsCovered) {
  phone.openBlank();
  load();
  // The data arrived under another page. Coming back does not start the video either; it waits
  // behind the play icon.
  phone.back();
  EXPECT_FALSE(std::dynamic_pointer_cast<VideoView>(phone.viewOf("v.mp4"))->isPlaying());
  EXPECT_TRUE(phone.seesImage("play-circle-rounded.png"));
}

TEST_F(AvatarEditor, SavesTheCurrentAvatarToTheAlbumAsFarAsTheHostCan) {
  // Before the data is there, this tap saves nothing.
  phone.tap("ic_avatar_save.png");
  load();
  phone.tap("ic_avatar_save.png");
  // The host now refuses videos, so the next tap adds nothing, while a picture can still be saved.
  // Four taps thus leave two entries.
  album->takesVideos = false;
  phone.tap("ic_avatar_save.png");
  phone.tap("a_S");
  phone.tap("ic_avatar_save.png");
  EXPECT_THAT(album->saved, ElementsAre("video v.mp4", "picture a_L"));
}

TEST_F(AvatarEditor, ReshootsOnlyWhileTheLatestAnswerAllowsIt) {
  // Without an answer a reshoot is refused with the page's own text; later the text comes from
  // reShootToast.
  phone.tap("重拍");
  load({{"showToast", "新头像来了"}});
  phone.tap("重拍");
  EXPECT_EQ(phone.pages().back(), "Recorder");
  phone.back();
  // This load() finds a request because the return from the recorder has asked for the styles
  // again.
  load({{"reShoot", false}, {"reShootToast", "明天再拍"}, {"showToast", "又来了"}});
  phone.tap("重拍");
  EXPECT_THAT(phone.toasts(), ElementsAre("7天内只能重拍一次哦", "新头像来了", "又来了", "明天再拍"));

  phone.openBlank();
  phone.back();
  // The return from any other page does not ask again, so the count stays at two.
  EXPECT_THAT(phone.api.sent(kStyles), SizeIs(2));
}

TEST_F(AvatarEditor, SendsEitherAnswerToTheQuestionAboutTheSex) {
  for (const auto& [button, gender] : {std::pair("男", "M"), {"女", "F"}}) {
    load({{"changeSexPopup", true}});
    phone.tap(button);
    EXPECT_EQ(phone.api.last("gender/change")["gender"], gender);
    EXPECT_THAT(phone.events(), ElementsAre(IsEvent(kUpdated)));
    // A fresh page provides the waiting request that the next round's load() answers.
    phone.open("avatar/index.lua");
  }
}

}  // namespace
}  // namespace vexa::test
