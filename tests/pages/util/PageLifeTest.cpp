/*
 * Drives whole pages through a simulated phone to check when lifecycle hooks run, what page views
 * are logged and what becomes of outstanding work once a page closes. Small page classes print a
 * line for each hook, and the tests compare the console after opening, covering, uncovering and
 * closing pages. Console and toast checks see only what came since the previous check, so their
 * order matters. Time moves only through the phone's wait calls, which lets the tests probe just
 * before and just after a delay ends.
 */
#include "pages/util/DelayTask.h"
#include "pages/util/PreloadRequire.h"
#include "pages/util/VectorAnimationView.h"
#include "support/pages/PageTest.h"

namespace vexa::test {
namespace {

using PageLife = PageTest<>;

// Tells the console of its hooks.
template <bool kBaseStep>
class HookedPage : public BaseEntryFile {
 public:
  void autoInit() {
    // Without this step neither the lifeCircle block nor the overrides below are reached, while a
    // listener put straight on the context still is. That is why Without.lua prints only
    // "listener".
    if (kBaseStep) BaseEntryFile::autoInit();
    lifeCircle(say("block"), {});
    context().viewAppear(say("listener"));
    // An empty listener has to be tolerated: it adds no line and does not keep the one before it
    // from running.
    context().viewAppear({});
  }
  void viewAppear() override { say("appear")(); }
  void viewDisappear() override { say("disappear")(); }
  void onDestroy() override { say("destroy")(); }

 private:
  Action say(std::string line) {
    return bound([this, line] { context().print(line); });
  }
};

// Fails in the middle of its start, with one request already on its way.
class BrokenPage : public BaseEntryFile {
 public:
  void autoInit() {
    BaseEntryFile::autoInit();
    http().post("/early", {});
    // The empty address raises the "url不能为nil" failure that the test collects.
    http().post("", {});
  }
};

void close(PagePhone& phone, PageContext& context) {
  context.window.close(Transition::None);
  phone.settle();
}

TEST_F(PageLife, HooksRunInOrderAndOnlyAfterTheBaseStep) {
  PageFiles(phone.host().registry, "notify")
      .add<HookedPage<true>>("With.lua")
      .add<HookedPage<false>>("Without.lua");
  phone.open("notify/With.lua");
  EXPECT_THAT(phone.console(), ElementsAre("block", "appear", "listener"));
  phone.open("notify/Without.lua");
  // The old page's "disappear" and the new page's "listener" may come in either order, so only
  // their presence is checked.
  EXPECT_THAT(phone.console(), ::testing::UnorderedElementsAre("disappear", "listener"));
  phone.back();
  EXPECT_THAT(phone.console(), ElementsAre("block", "appear", "listener"));
  phone.host().navigator.closeAll();
  phone.settle();
  EXPECT_THAT(phone.console(), ElementsAre("disappear", "destroy"));
  // Neither page called initLogConfig, so no page view may be recorded.
  EXPECT_THAT(phone.analytics.records, IsEmpty());
}

TEST_F(PageLife, PageViewRecordsPairUpOnceConfigured) {
  PageFiles(phone.host().registry, "notify").add("Logged.lua", [](PageContext& context) {
    startPage<BaseEntryFile>(context)->initLogConfig("7", "notices");
  });
  phone.open("notify/Logged.lua");
  phone.wait(3);
  // Covering the page records its exit, and closing the cover records a second entry, which makes
  // three records with the first entry.
  close(phone, phone.openContext("setting"));

  const auto& records = phone.analytics.records;
  ASSERT_THAT(records, SizeIs(3));
  EXPECT_EQ(records[0].key, "pvEnter");
  EXPECT_EQ(records[0].content["is_back"], false);
  EXPECT_EQ(records[1].key, "pvExit");
  // The 3 seconds waited above are recorded in milliseconds.
  EXPECT_EQ(records[1].content["duration"], 3000);
  EXPECT_EQ(records[1].content["page_id"], records[0].content["page_id"]);
  EXPECT_EQ(records[2].content["is_back"], true);
  // Coming back counts as a new view with an id of its own, whereas an exit shares the id of its
  // entry.
  EXPECT_NE(records[2].content["page_id"], records[0].content["page_id"]);
}

TEST_F(PageLife, ClosingRunsNothingThatWasOutstandingAndLetsGoOfIt) {
  auto& context = phone.openContext("login");
  // The number tells whether a callback ran, and the weak pointer tells whether the callbacks were
  // let go.
  auto witness = std::make_shared<int>(0);
  const std::weak_ptr<int> kept = witness;
  std::weak_ptr<VectorAnimationView> clip;
  {
    // The callbacks share ownership of witness. The surrounding block ends before the checks so
    // that this lambda's own copy is gone by then; otherwise kept could not expire.
    const auto count = [witness](auto&&...) { ++*witness; };
    context.HttpRequestManager.post("/slow", {}, count);
    context.window.scope().repeat(1, Clock::kForever, count);
    context.window.view()->animateTo({.alpha = 0}, {1}, count);
    context.GlobalEvent.addListener("later", count);
    make<DelayTask>(context, 1.0, count);
    clip = phone.show<VectorAnimationView>(context)->playWithCallBack("clip.svga", 1, count);
  }
  close(phone, context);
  // The late failure must neither reach the callback nor raise a toast on a page that is gone.
  phone.api.fail("/slow", "太晚了");
  phone.post("later");
  phone.wait(5);

  EXPECT_EQ(*witness, 0);
  EXPECT_THAT(phone.toasts(), IsEmpty());
  // Gives up the test's own reference, so anything still alive after this is held by a leftover
  // callback.
  witness.reset();
  EXPECT_TRUE(kept.expired());
  EXPECT_TRUE(clip.expired());
}

TEST_F(PageLife, APageThatFailsToStartLeavesTheAppRunning) {
  PageFiles(phone.host().registry, "login").add<BrokenPage>("Broken.lua");
  phone.openContext("setting");
  EXPECT_THAT(phone.failuresOf([&] { phone.open("login/Broken.lua"); }), ElementsAre("url不能为nil"));
  phone.api.fail("/early", "太晚了");
  EXPECT_THAT(phone.pages(), ElementsAre("setting/Blank.lua"));
  EXPECT_THAT(phone.toasts(), IsEmpty());
}

TEST_F(PageLife, PlayersStopAfterTheDestroyListeners) {
  auto& context = phone.openContext("Profile");
  const auto player = context.play(context.SVGAPlayer(), "clip.svga");
  bool playedOn = false;
  // Reads the player from inside a destroy listener, where it must still be playing; it is stopped
  // only after that.
  context.onDestroy([&] { playedOn = player->isPlaying(); });
  close(phone, context);
  EXPECT_TRUE(playedOn);
  EXPECT_FALSE(player->isPlaying());
}

TEST_F(PageLife, AHostWithoutTheDestroyEventWarnsEveryTwoHoursAtMost) {
  phone.host().device.offers.windowDestroyEvent = false;
  phone.openContext("login");
  EXPECT_THAT(phone.toasts(), ElementsAre("当前版本过低，为了您更好的体验，请及时升级"));
  // 7199 seconds fall just short of the two hours, 7200, so the next page stays quiet. The 3
  // seconds below bring the total to 7202 and the warning returns.
  phone.wait(7199);
  phone.openContext("Profile");
  EXPECT_THAT(phone.toasts(), IsEmpty());
  phone.wait(3);
  phone.openContext("notify");
  EXPECT_THAT(phone.toasts(), SizeIs(1));
}

TEST_F(PageLife, ADelayedTaskHeedsOnlyItsStateWhenItFallsDue) {
  auto& context = phone.openContext("login");
  std::string ran;
  // Nobody keeps this task, yet it still has to run.
  make<DelayTask>(context, 1.0, [&] { ran += "dropped "; });
  make<DelayTask>(context, 1.0, [&] { ran += "cancelled "; })->cancel();
  const auto task = make<DelayTask>(context, 1.0, [&] { ran += "restarted"; });
  task->cancel();
  phone.wait(0.8);
  // The restart lifts the cancellation without starting a new delay: the task runs by 0.8 + 0.3 =
  // 1.1 seconds, where a fresh delay would last until 1.8.
  task->restart();
  phone.wait(0.3);
  EXPECT_EQ(ran, "dropped restarted");
  // The due moment has passed, so restarting now must not run the action a second time.
  task->restart();
  phone.wait(2);
  EXPECT_EQ(ran, "dropped restarted");
  EXPECT_THROW(make<DelayTask>(context, 1.0, Action()), AssertionError);
}

}  // namespace
}  // namespace vexa::test
