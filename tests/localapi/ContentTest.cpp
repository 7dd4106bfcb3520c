/*
 * Checks the files that the local server hands out: icons, animations, areas, pictures, clips and
 * web pages. Most tests fetch them over HTTP as a visitor without a session. Those on full disks,
 * damaged clips and eviction build their own media store in a separate folder, so that they can
 * limit or alter its files. The last ones load the server with very long paths and measure time
 * and memory.
 */
#include <QSvgRenderer>
#include <fstream>
#include <numeric>

#include <httplib.h>

#include "ServedWorld.h"
#include "host/value/Json.h"
#include "localapi/art/Drawing.h"
#include "localapi/content/ContentHost.h"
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

// In the premultiplied format a fully transparent pixel is four zero bytes, so one other byte
// means that something was drawn. An image that could not be decoded has no bytes and counts as
// blank too.
bool isBlank(const QImage& image) {
  const auto pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  return std::all_of(pixels.bits(), pixels.bits() + pixels.sizeInBytes(),
                     [](uchar byte) { return byte == 0; });
}

// Walks lists and maps to any depth and keeps the texts that begin with the server's address; the
// set drops repeats.
void collectAddresses(const Value& value, const std::string& host, std::set<std::string>& found) {
  if (value.text().starts_with(host)) found.insert(value.text());
  for (const auto& item : value.items()) collectAddresses(item, host, found);
  for (const auto& [key, field] : value.map()) collectAddresses(field, host, found);
}

TEST_F(Content, EveryIconHasANameOfItsOwnAGlyphOfTheFontAndSomethingToSee) {
  for (const auto* icon : allIcons()) {
    // Compares pointers, so of two icons that share a name one would fail here.
    EXPECT_EQ(findIcon(icon->name), icon) << icon->name;
    EXPECT_TRUE(icon->glyph.empty() || !glyph(icon->glyph, {}, 24).isEmpty()) << icon->name;
    EXPECT_FALSE(isBlank(paintIcon(*icon))) << icon->name;
  }
  EXPECT_EQ(decoded(visitor().get("/icons/vexa-share/download.png")).size(), QSize(174, 174));
}

TEST_F(Content, EveryAddressInTheKnownUsersAnswersCanBeFetched) {
  // The set starts with addresses that are to work whether or not the answers below mention them.
  std::set<std::string> addresses{"/avatar/E2/38/E23877CD-C604-437B-A2D9-C9346940362F20230307_L.jpg",
                                  "/clips/create_head_female_step_1.mp4", "/web/agreement.html",
                                  "/fep/quarn/vexa_app/zq/report/index.html?_bid=1003697&_wk=1"};
  for (const auto* path : {"user/profile/info", "feed/myLists", "notify/interactive/list", "shell/options"})
    collectAddresses(known().data(path), api->baseUrl(), addresses);
  // Without this, answers that had lost their addresses would leave little to fetch and still
  // pass.
  EXPECT_GT(addresses.size(), 50u);
  for (const auto& address : addresses) EXPECT_EQ(visitor().get(address).status, 200) << address;
}

TEST_F(Content, AnimationsAreOfAKindThatTheRendererPlays) {
  for (const auto* name : {"f_like", "f_unlike", "like", "dislike", "guide", "avatar_like", "avatar_unlike",
                           "wave", "bg_avatar_record"}) {
    QSvgRenderer renderer(
        QByteArray::fromStdString(visitor().get(fmt::format("/animations/{}.svga", name)).body));
    ASSERT_TRUE(renderer.animated()) << name;
    // Durations are in milliseconds; an animation that is over at once would not be seen.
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
      // Dropping the last two digits gives the id of the parent: 330106 lies in 3301, and that in
      // 33.
      EXPECT_EQ(province["id"], city["id"].whole() / 100);
      EXPECT_EQ(me.code("user/profile/edit", {{"homeTownId", city["id"]}}), 0) << city;
      for (const auto& county : city["county"].items()) EXPECT_EQ(city["id"], county["id"].whole() / 100);
    }
  }
}

TEST_F(Content, NoAddressReachesAnyOtherFile) {
  // A real file just outside the clips folder, so that a 404 shows the path was not followed,
  // where a missing file would prove nothing. The temporary stream closes it at once.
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
    // The sound is 8,012 bytes, so the write breaks off at 1,000. The limit ends with the block,
    // and the same sound must then be stored.
    const test::HeldToFileSize full(1000);
    EXPECT_THROW(media.storeSound(sound), std::runtime_error);
  }
  // Counts the entries of the folder, where a partly written file would show up.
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
  // The clip is larger than the limit above, which proves that the limit was what stopped it.
  EXPECT_GT(media.clip("vexa_onboard_light").size(), 4096u);
}

TEST_F(Content, AClipIsStoredAsOtherFilesAreAndMadeAgainWhereOnlyItsNameIsLeft) {
  namespace fs = std::filesystem;
  Media media(folder / "elsewhere");
  const auto file = folder / "elsewhere/clips/photo-1.mp4";
  const auto whole = media.clip("photo-1");
  ASSERT_GT(whole.size(), 4096u);
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  // What a power cut may leave of a file whose content was not yet on the disk.
  const std::string left[] = {"", std::string(whole.size(), '\0'), whole.substr(0, whole.size() / 2)};
  for (const auto& content : left) {
    SCOPED_TRACE(content.size());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
    EXPECT_EQ(media.prepareClip("photo-1"), Media::ClipState::Made);
    EXPECT_EQ(fs::file_size(file), whole.size());
    // The damage is done a second time because the call above repaired it; preparing a clip and
    // reading it must each notice.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
    EXPECT_EQ(media.clip("photo-1").size(), whole.size());
  }
}

// Clips are read from their files, which shows whether the host kept one: gone, it is to be made again.
TEST_F(Content, AFullHostLetsGoOfWhatWasUsedLeastAndStrangersPushOutNothing) {
  Media media(folder / "elsewhere");
  ContentHost host(media);
  // The test writes clip files itself before the media store has made any, so the folder must
  // exist.
  std::filesystem::create_directories(folder / "elsewhere/clips");
  const auto file = [&](const std::string& id) { return folder / "elsewhere/clips" / (id + ".mp4"); };
  const auto kept = [&](const std::string& id) {
    // With the file gone, a full answer given at once can come only from the host's memory;
    // otherwise the clip is put off to be made again.
    const auto answer = host.serve("/clips/" + id + ".mp4");
    return !answer.later && answer.status == 200 && answer.body.size() == 1 << 20;
  };
  // The boxes of an MP4 file, a megabyte in all, as a clip that is whole has them.
  const auto box = [](std::string_view type, uint32_t size) {
    // A box begins with its size, highest byte first, and that size includes the 8 bytes of size
    // and type.
    std::string head{char(size >> 24), char(size >> 16), char(size >> 8), char(size)};
    return head.append(type).append(size - 8, 'x');
  };
  // 8 + 8 + (2^20 - 16) gives exactly the 2^20 bytes that the check above expects.
  const auto clip = box("ftyp", 8) + box("moov", 8) + box("mdat", (1 << 20) - 16);
  const auto served = [&](const std::string& id) {
    std::ofstream(file(id), std::ios::binary) << clip;
    const bool keeps = kept(id);
    std::filesystem::remove(file(id));
    return keeps;
  };

  ASSERT_TRUE(served("used"));
  // Twice what the host keeps.
  for (int n = 0; n < 32; ++n) {
    ASSERT_TRUE(served(fmt::format("other-{}", n)));
    // Asking each round keeps this clip among the recently used while 32 others pass through.
    EXPECT_TRUE(kept("used")) << n;
  }
  EXPECT_FALSE(kept("other-0"));
  EXPECT_TRUE(kept("other-31"));

  for (int n = 0; n < 3000; ++n)
    ASSERT_EQ(host.serve(fmt::format("/web/{:07000}/agreement.html", n)).status, 200) << n;
  EXPECT_TRUE(kept("used"));
  EXPECT_TRUE(kept("other-31"));
}

// Each stranger asks for a new path, which a host that kept answers under their paths would keep, each time,
// as much as the page itself.
TEST_F(Content, StrangersAskingForNewPathsLeaveThePicturesOfTheAppKept) {
  using namespace std::chrono_literals;
  using Clock = std::chrono::steady_clock;
  constexpr int kPortraits = 60;
  // Pages of 7 KB paths enough to fill a host that kept them by path, and more: a slow build takes longer.
  constexpr int kEnoughPages = 3000;
  // In the styles of avatars, as the app's lists show them.
  const auto portrait = [](int n) { return fmt::format("/pictures/portrait-{}-s{}_S.jpg", n, n % 6 + 1); };
  // Fetches each portrait once beforehand, so that the timing below is of pictures already made.
  for (int n = 1; n <= kPortraits; ++n) ASSERT_EQ(visitor().get(portrait(n)).status, 200) << n;

  // How long a portrait takes on average, and how many pages were served, while four keyless clients ask as
  // fast as they can for `page(n)`.
  const auto portraitsBeside = [&](const std::function<std::string(int)>& page) {
    std::atomic<bool> done = false;
    std::atomic<int> served = 0;
    std::vector<double> times;
    {
      // The threads are joined when this block ends, so the flag must be set inside it. After that
      // the counters no longer change.
      std::vector<std::jthread> strangers;
      for (int stranger = 0; stranger < 4; ++stranger) {
        strangers.emplace_back([&, stranger] {
          httplib::Client browser(api->baseUrl());
          browser.set_keep_alive(true);
          browser.set_tcp_nodelay(true);
          // Starting a million apart keeps the four clients from asking for the same numbers.
          for (int n = stranger * 1'000'000; !done; ++n) {
            const auto answer = browser.Get(page(n));
            served += answer && answer->status == 200;
          }
        });
      }
      // Long enough for such a host to fill many times over.
      const auto start = Clock::now();
      // Runs for at least two seconds, and on a slow machine up to about a minute until enough
      // pages were served.
      while (Clock::now() < start + 2s || (served < kEnoughPages && Clock::now() < start + 60s)) {
        for (int n = 1; n <= kPortraits; ++n) {
          const auto began = Clock::now();
          // An assertion that returns early would not compile here, as the lambda returns a value,
          // and it would leave the strangers running.
          EXPECT_EQ(visitor().get(portrait(n)).status, 200) << n;
          times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - began).count());
        }
      }
      done = true;
    }
    return std::pair(std::accumulate(times.begin(), times.end(), 0.0) / times.size(), served.load());
  };
  // The baseline uses one path of the same length, so both runs carry a like load and differ in
  // whether the paths are new.
  const auto [oneTakes, servedOfOne] =
      portraitsBeside([](int) { return fmt::format("/web/{:07000}/agreement.html", 0); });
  const auto [newTake, servedOfNew] =
      portraitsBeside([](int n) { return fmt::format("/web/{:07000}/agreement.html", n); });
  EXPECT_GE(servedOfNew, kEnoughPages) << "too few to fill the host";
  // Compares against the baseline of the same machine instead of a fixed time; a threefold margin
  // allows for noise.
  EXPECT_LT(newTake, 3 * oneTakes) << fmt::format(
      "a portrait took {:.2f} ms beside {} pages of one path, {:.2f} ms beside {} of new paths", oneTakes,
      servedOfOne, newTake, servedOfNew);
}

TEST_F(Content, APlayerCanAskForPartOfAFile) {
  const auto whole = visitor().get("/samples/photo/1.jpg").body;
  // Makes sure that the fixed ranges below lie within the file.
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
  // One connection serves all 20,000 requests, so the memory of new connections does not blur the
  // measurement.
  browser.set_keep_alive(true);
  const auto before = memoryHeld();
  for (int n = 0; n < 20'000; ++n) {
    const auto path = fmt::format("/web/{:02500}/help.html", n);
    const auto page = browser.Get(path);
    ASSERT_TRUE(page && page->status == 200) << n;
  }
  // 50 MB of paths, which a page kept under each would hold up to the host's bound of 16 MB.
  const auto grown = (memoryHeld() - std::min(before, memoryHeld())) >> 20;
  EXPECT_LT(grown, 8u) << "MB";
}

}  // namespace
}  // namespace vexa::localapi
