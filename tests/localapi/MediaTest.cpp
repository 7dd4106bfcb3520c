/*
 * Tests how clips are encoded on demand and how requests for them are answered meanwhile. A Media
 * makes clips away from its callers and tells them through callbacks, and a ContentHost turns that
 * into HTTP answers that are either complete or come later through `later`. Where timing matters,
 * a HeldEncoder stops the running ffmpeg, so a clip stays unfinished until the test lets go. Each
 * Media works in the fixture's fresh folder, so no clip is there beforehand.
 */
#include <future>
#include <optional>
#include <thread>

#include "ServedWorld.h"
#include "localapi/content/ContentHost.h"

namespace vexa::localapi {
namespace {

using namespace testing;
using namespace std::chrono_literals;

using MediaClips = ServedWorld;

// What a content host's answer is once it has come.
HttpResponse settled(HttpResponse response) {
  // An empty `later` means that the response is already the whole answer.
  if (!response.later) return response;
  // Shared, because a promise cannot be copied along with the callback, and because the callback
  // may still be inside set_value when get() returns here and this frame ends.
  auto answered = std::make_shared<std::promise<HttpResponse>>();
  auto answer = answered->get_future();
  response.later([answered](HttpResponse given) { answered->set_value(std::move(given)); });
  return answer.get();
}

TEST_F(MediaClips, EachWhoWaitsIsToldOnceOnTheMediasThread) {
  Media media(folder / "elsewhere");
  struct Told {
    bool made = false;
    size_t size = 0;
    std::thread::id thread;
    int times = 0;
  };
  std::mutex mutex;
  std::condition_variable changed;
  const std::pair<std::string, bool> cases[] = {{"create_head_male_step_1", true},
                                                {"no_such_clip", false},
                                                {"../create_head_male_step_1", false},
                                                {"", false},
                                                // A second who waits for the same clip.
                                                {"create_head_male_step_1", true}};
  std::vector<Told> told(std::size(cases));
  for (size_t n = 0; n < std::size(cases); ++n) {
    media.whenClipMade(cases[n].first, [&, n](bool made) {
      const std::lock_guard lock(mutex);
      // Reading the clip inside the callback shows that it is there by the time its waiter is
      // told. Adding to the old count, not setting 1, is what reveals a repeated call.
      told[n] = {made, media.madeClip(cases[n].first).size(), std::this_thread::get_id(), told[n].times + 1};
      changed.notify_all();
    });
  }
  std::unique_lock lock(mutex);
  ASSERT_TRUE(changed.wait_for(lock, 120s, [&] { return std::ranges::all_of(told, &Told::times); }));
  // A second call would need this mutex to be counted, so it must be free during the sleep.
  lock.unlock();
  // Long enough for a second call to show.
  std::this_thread::sleep_for(100ms);
  for (size_t n = 0; n < std::size(cases); ++n) {
    const auto& [id, made] = cases[n];
    EXPECT_EQ(told[n].times, 1) << id;
    EXPECT_EQ(told[n].made, made) << id;
    EXPECT_EQ(told[n].size > 4096, made) << id;
    // This holds for refused ids too: their callbacks do not run inside whenClipMade.
    EXPECT_NE(told[n].thread, std::this_thread::get_id()) << id;
  }
  EXPECT_EQ(media.prepareClip("create_head_male_step_1"), Media::ClipState::Made);
}

TEST_F(MediaClips, AClipBeingMadeHoldsNoCaller) {
  Media media(folder / "elsewhere");
  ContentHost host(media);
  std::promise<bool> first;
  // This must come before the HeldEncoder, which waits for an ffmpeg to appear and would otherwise
  // find none.
  media.whenClipMade("create_head_male_step_1", [&](bool made) { first.set_value(made); });
  std::promise<HttpResponse> second;
  {
    // For as long as the test needs: each of these returns while it is held.
    const HeldEncoder encoder;
    ASSERT_TRUE(encoder.held());
    EXPECT_EQ(media.prepareClip("create_head_male_step_2"), Media::ClipState::Busy);
    const auto later = host.serve("/clips/create_head_male_step_2.mp4");
    ASSERT_TRUE(later.later);
    later.later([&](HttpResponse answer) { second.set_value(std::move(answer)); });
    EXPECT_EQ(host.serve("/samples/portrait/1.jpg").status, 200);
    // The first clip is still unfinished, which proves that the calls above returned during the
    // hold and not after it.
    EXPECT_EQ(first.get_future().wait_for(0s), std::future_status::timeout);
  }
  const auto clip = second.get_future().get();
  EXPECT_EQ(clip.status, 200);
  EXPECT_EQ(clip.contentType, "video/mp4");
  EXPECT_EQ(clip.body, media.madeClip("create_head_male_step_2"));
  EXPECT_GT(clip.body.size(), 4096u);
  // Once made, it is answered at once, and so is a clip that cannot be.
  EXPECT_EQ(host.serve("/clips/create_head_male_step_2.mp4").body, clip.body);
  EXPECT_EQ(settled(host.serve("/clips/no_such_clip.mp4")).status, 404);
}

TEST_F(MediaClips, SixteenClipsAskedAtOnceAreAllMade) {
  Media media(folder / "elsewhere");
  ContentHost host(media);
  // Eight clips, each asked of the content host and of the Media.
  std::vector<std::string> clips(16);
  {
    std::vector<std::jthread> askers;
    for (size_t n = 0; n < clips.size(); ++n) {
      askers.emplace_back([&, n] {
        const auto id = fmt::format("photo-{}", n % 8 + 1);
        // Askers 0 and 8 both want photo-1, 1 and 9 both want photo-2, and so on. Each thread
        // writes only its own element of a vector that is never resized, so no lock is needed.
        clips[n] = n < 8 ? settled(host.serve(fmt::format("/clips/{}.mp4", id))).body : media.clip(id);
      });
    }
  }
  for (size_t n = 0; n < clips.size(); ++n) {
    EXPECT_GT(clips[n].size(), 4096u) << n;
    // Compared inside EXPECT_TRUE so that a failure does not print whole clips.
    EXPECT_TRUE(clips[n] == clips[n % 8]) << n;
  }
}

TEST_F(MediaClips, AMediaThatGoesTellsEachWhoWaits) {
  std::vector<std::future<bool>> told;
  {
    auto media = std::make_unique<Media>(folder / "elsewhere");
    for (const auto* id : {"create_head_male_step_1", "create_head_male_step_2", "create_head_male_step_3"}) {
      auto waiting = std::make_shared<std::promise<bool>>();
      told.push_back(waiting->get_future());
      media->whenClipMade(id, [waiting](bool made) { waiting->set_value(made); });
    }
    // Optional, so that the encoder can be let go while the scope, and the thread in it, still
    // runs.
    std::optional<HeldEncoder> encoder;
    encoder.emplace();
    ASSERT_TRUE(encoder->held());
    // The Media goes while the first clip is made, and waits for it.
    std::jthread going([&] { media.reset(); });
    std::this_thread::sleep_for(500ms);
    encoder.reset();
  }
  // No waiting is allowed here: the thread was joined at the end of the scope, so the Media is
  // gone and must have told everyone by then.
  for (auto& waiting : told) ASSERT_EQ(waiting.wait_for(0s), std::future_status::ready);
  EXPECT_TRUE(told[0].get());
  // The last in line is told false, as its clip was never begun. What the second hears is left
  // open.
  EXPECT_FALSE(told[2].get());
}

}  // namespace
}  // namespace vexa::localapi
