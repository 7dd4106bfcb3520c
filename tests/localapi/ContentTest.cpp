#include <QSvgRenderer>
#include <fstream>

#include <httplib.h>

#include "ServedWorld.h"
#include "host/value/Json.h"
#include "localapi/art/Drawing.h"
#include "localapi/content/Media.h"
#include "localapi/content/icons/Icon.h"
#include "support/files/HeldToFileSize.h"

namespace vexa::localapi {
namespace {

using namespace testing;

using Content = ServedWorld;

QImage decoded(const Client::Download& download) {
  return QImage::fromData(QByteArray::fromStdString(download.body));
}

bool isBlank(const QImage& image) {
  const auto pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  return std::all_of(pixels.bits(), pixels.bits() + pixels.sizeInBytes(),
                     [](uchar byte) { return byte == 0; });
}

void collectAddresses(const Value& value, const std::string& host, std::set<std::string>& found) {
  if (value.text().starts_with(host)) found.insert(value.text());
  for (const auto& item : value.items()) collectAddresses(item, host, found);
  for (const auto& [key, field] : value.map()) collectAddresses(field, host, found);
}

TEST_F(Content, EveryIconHasANameOfItsOwnAGlyphOfTheFontAndSomethingToSee) {
  for (const auto* icon : allIcons()) {
    EXPECT_EQ(findIcon(icon->name), icon) << icon->name;
    EXPECT_TRUE(icon->glyph.empty() || !glyph(icon->glyph, {}, 24).isEmpty()) << icon->name;
    EXPECT_FALSE(isBlank(paintIcon(*icon))) << icon->name;
  }
  EXPECT_EQ(decoded(visitor().get("/icons/vexa-share/download.png")).size(), QSize(174, 174));
}

TEST_F(Content, EveryAddressInTheKnownUsersAnswersCanBeFetched) {
  std::set<std::string> addresses{"/avatar/E2/38/E23877CD-C604-437B-A2D9-C9346940362F20230307_L.jpg",
                                  "/clips/create_head_female_step_1.mp4", "/web/agreement.html",
                                  "/fep/quarn/vexa_app/zq/report/index.html?_bid=1003697&_wk=1"};
  for (const auto* path : {"user/profile/info", "feed/myLists", "notify/interactive/list", "shell/options"})
    collectAddresses(known().data(path), api->baseUrl(), addresses);
  EXPECT_GT(addresses.size(), 50u);
  for (const auto& address : addresses) EXPECT_EQ(visitor().get(address).status, 200) << address;
}

TEST_F(Content, AnimationsAreOfAKindThatTheRendererPlays) {
  for (const auto* name : {"f_like", "f_unlike", "like", "dislike", "guide", "avatar_like", "avatar_unlike",
                           "wave", "bg_avatar_record"}) {
    QSvgRenderer renderer(
        QByteArray::fromStdString(visitor().get(fmt::format("/animations/{}.svga", name)).body));
    ASSERT_TRUE(renderer.animated()) << name;
    EXPECT_GE(renderer.animationDuration(), 300) << name;
    Sheet sheet({100, 100}, 100);
    renderer.render(&sheet);
    EXPECT_FALSE(isBlank(sheet.finish())) << name;
  }
}

TEST_F(Content, TheAreaFileNestsItsIdsAndTheProfileTakesThem) {
  const auto file = visitor().get(visitor().data("user/profile/allHomeTown")["url"].text());
  const auto provinces = parseJson(file.body).value()["provinces"].items();
  EXPECT_EQ(provinces.size(), 34u);
  const auto me = known();
  for (const auto& province : provinces) {
    EXPECT_FALSE(province["citys"].items().empty()) << province;
    for (const auto& city : province["citys"].items()) {
      EXPECT_EQ(province["id"], city["id"].whole() / 100);
      EXPECT_EQ(me.code("user/profile/edit", {{"homeTownId", city["id"]}}), 0) << city;
      for (const auto& county : city["county"].items()) EXPECT_EQ(city["id"], county["id"].whole() / 100);
    }
  }
}

TEST_F(Content, NoAddressReachesAnyOtherFile) {
  std::ofstream(folder / "server/secret.mp4") << "secret";
  for (const auto* address :
       {"/world.sqlite", "/clips/../secret.mp4", "/clips/%2e%2e%2fsecret.mp4", "/pictures/../world.sqlite",
        "/clips/talk_photo-1_-i.mp4", "/clips/talk_.mp4", "/samples/photo/0.jpg",
        "/pictures/photo-1-s9_S.jpg", "/pictures/_S.jpg", "/icons/none.png"})
    EXPECT_EQ(visitor().get(address).status, 404) << address;
}

TEST_F(Content, AnUploadThatTheDiskCannotHoldIsRefusedAndLeavesNothing) {
  Media media(folder / "elsewhere");
  const auto sound = "RIFF....WAVE" + std::string(8000, '\x80');
  {
    const test::HeldToFileSize full(1000);
    EXPECT_THROW(media.storeSound(sound), std::runtime_error);
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "elsewhere/uploads"), {}), 0);
  EXPECT_TRUE(media.hasSound(media.storeSound(sound)));
}

TEST_F(Content, AClipThatTheDiskCannotHoldIsNotMadeAndIsMadeOnceThereIsRoom) {
  Media media(folder / "elsewhere");
  const auto clips = folder / "elsewhere/clips";
  {
    const test::HeldToFileSize full(4096);
    EXPECT_TRUE(media.clip("vexa_onboard_light").empty());
  }
  EXPECT_FALSE(std::filesystem::exists(clips / "vexa_onboard_light.mp4"));
  EXPECT_GT(media.clip("vexa_onboard_light").size(), 4096u);
}

TEST_F(Content, AClipIsStoredAsOtherFilesAreAndMadeAgainWhereOnlyItsNameIsLeft) {
  namespace fs = std::filesystem;
  Media media(folder / "elsewhere");
  const auto file = folder / "elsewhere/clips/vexa_onboard_light.mp4";
  const auto whole = media.clip("vexa_onboard_light");
  ASSERT_GT(whole.size(), 4096u);
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  // What a power cut may leave of a file whose content was not yet on the disk.
  const std::string left[] = {"", std::string(whole.size(), '\0'), whole.substr(0, whole.size() / 2)};
  for (const auto& content : left) {
    SCOPED_TRACE(content.size());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
    EXPECT_EQ(media.prepareClip("vexa_onboard_light"), Media::ClipState::Made);
    EXPECT_EQ(fs::file_size(file), whole.size());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
    EXPECT_EQ(media.clip("vexa_onboard_light").size(), whole.size());
  }
}

TEST_F(Content, APlayerCanAskForPartOfAFile) {
  const auto whole = visitor().get("/samples/photo/1.jpg").body;
  ASSERT_GT(whole.size(), 1000u);
  const auto size = whole.size();
  // One range is served as asked; several, which may overlap, get the whole file.
  const std::tuple<std::string, int, std::string> cases[] = {
      {"bytes=100-199", 206, whole.substr(100, 100)},
      {"bytes=-10", 206, whole.substr(size - 10)},
      {fmt::format("bytes={}-", size - 1), 206, whole.substr(size - 1)},
      {fmt::format("bytes=0-{}", size * 2), 206, whole},
      // Numbers past what any file holds.
      {"bytes=0-99999999999999999999999", 206, whole},
      {"bytes=-99999999999999999999999", 206, whole},
      {"bytes=99999999999999999999999-", 416, ""},
      {"bytes=0-1,5-6", 200, whole},
      {"bytes=0-99,50-149", 200, whole},
      {"bytes=5-1", 200, whole},
      {"lines=1-2", 200, whole},
      {fmt::format("bytes={}-", size), 416, ""},
      {"bytes=-0", 416, ""},
  };
  for (const auto& [range, status, body] : cases) {
    const auto part = visitor().get("/samples/photo/1.jpg", range);
    EXPECT_EQ(part.status, status) << range;
    EXPECT_TRUE(part.body == body) << range << ": " << part.body.size() << " bytes";
  }
}

TEST_F(Content, ManyPathsToTheWebPagesCostALimitedMemory) {
  httplib::Client browser(api->baseUrl());
  browser.set_keep_alive(true);
  const auto before = memoryHeld();
  for (int n = 0; n < 20'000; ++n) {
    const auto path = fmt::format("/web/{:02500}/help.html", n);
    const auto page = browser.Get(path);
    ASSERT_TRUE(page && page->status == 200) << n;
  }
  const auto grown = (memoryHeld() - std::min(before, memoryHeld())) >> 20;
  EXPECT_LT(grown, 40u) << "MB";
}

}  // namespace
}  // namespace vexa::localapi
