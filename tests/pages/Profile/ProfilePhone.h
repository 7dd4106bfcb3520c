#pragma once

#include "host/services/Album.h"
#include "host/services/Sharing.h"
#include "pages/Profile/ProfilePages.h"
#include "support/pages/PageTest.h"

namespace vexa::test {

inline constexpr auto kInfo = "/vexa/user/profile/info";
inline constexpr auto kPosts = "/vexa/feed/myLists";

// Both note what they are asked, as "picture ..." or "video ...".
template <typename Interface>
struct RecordedSharing : Interface {
  std::vector<std::string> calls;
  Map content;

  void sharePicture(const std::string& id, const Map& given) override { note("picture " + id, given); }
  void shareVideo(const std::string& id, const Map& given) override { note("video " + id, given); }
  void note(std::string call, const Map& given) {
    calls.push_back(std::move(call));
    content = given.clone();
  }
};

struct SavedMedia : Album {
  std::vector<std::string> calls;

  void savePicture(const std::string& address) override { calls.push_back("picture " + address); }
  void saveVideo(const std::string& address) override { calls.push_back("video " + address); }
};

// An avatar whose large picture is "NAME.jpg", and the same with a video, "NAME.mp4".
inline Map avatar(const std::string& name, int status = 0) {
  return {{"avatarGuid", name},
          {"avatarUrl", name + "-small.jpg"},
          {"avatarLargeUrl", name + ".jpg"},
          {"type", "IMAGE"},
          {"status", status}};
}

inline Map talkingAvatar(const std::string& name) {
  return avatar(name).put("type", "VIDEO").put("videoUrl", name + ".mp4");
}

// The data of a profile answer, with these fields added to the profile and to the rest.
inline Map profileInfo(const Map& profile = {}, const Map& rest = {}) {
  const Map user{{"userId", "2"}, {"name", "苏念"}, {"sex", "F"}, {"avatars", Array{avatar("first")}}};
  return Map{{"profile", user.putAll(profile)}}.putAll(rest);
}

// A phone with WeChat on which user 1 is signed in.
class ProfilePhone : public PagePhone {
 public:
  explicit ProfilePhone(Device device = Device::ios()) : PagePhone(registerProfilePages, std::move(device)) {
    signIn("1");
  }

  const Ref<RecordedSharing<WeChatSharing>> weChat =
      host().facilities.offer(std::make_shared<RecordedSharing<WeChatSharing>>());

  // Both answer the profile request, and leave the posts' waiting.
  void openMeTab(const Map& profile = {}, const Map& rest = {}) {
    open("Profile/index.lua", {{"source", "main"}});
    api.succeed(kInfo, profileInfo(Map{{"userId", "1"}}.putAll(profile), rest));
  }
  void openOther(const Map& profile = {}, const Map& rest = {}) {
    open("Profile/index.lua", {{"remoteId", "2"}});
    api.succeed(kInfo, profileInfo(profile, rest));
  }

  // Covers the page with another one, and comes back.
  void leaveAndReturn() {
    openBlank();
    back();
  }
  void nextAvatar() { drag({320, 150}, {40, 150}); }
  // The only one since the last look.
  Goto opened() {
    const auto all = gotos();
    EXPECT_THAT(all, SizeIs(1));
    return all.empty() ? Goto() : all.back();
  }
  // What has happened so far is of no interest.
  void forget() {
    gotos();
    events();
    toasts();
  }
};

class ProfileTest : public ::testing::Test {
 protected:
  ProfilePhone phone;
};

}  // namespace vexa::test
