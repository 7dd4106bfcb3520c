/*
 * Loads a user's profile and posts as two separate request chains and hands the answers to the
 * main view. autoInit() subscribes to the events, builds the view and sends both first requests;
 * viewAppear() later repeats those whose flag an event or the timer has raised. Posts arrive in
 * pages, and each answer supplies the cursor, startIndex_ and time_, for the next request. A share
 * leaves its id and type here, to be matched when the result event comes back.
 */
#include "pages/Profile/ProfilePage.h"

#include "host/services/Sharing.h"
#include "pages/Profile/ProfileEvents.h"
#include "pages/Profile/profile/ProfileMainView.h"
#include "pages/model/OwnAvatars.h"
#include "pages/view/ErrorView.h"

namespace vexa::profile {
namespace {

constexpr int kPostsAPage = 20;
constexpr double kFreshSeconds = 300;

}  // namespace

void ProfilePage::autoInit() {
  BaseEntryFile::autoInit();
  handle_ = make<ProfileHandle>();
  // Set before the rest, because the listeners, the main view and the timer all depend on whose
  // profile this is.
  isSelf_ = handle_->isSelf();
  if (isSelf_) addUserNotify();
  addNotify();

  // shareAvatar() and editAvatar() run here while mainView_ is still null. They only build the
  // actions, which read it when tapped.
  mainView_ = make<ProfileMainView>(isSelf_, bound([this] { requestFeed(); }), shareAvatar(), editAvatar());
  window().view()->bgColor(PAGE_COLOR)->addView(mainView_);
  refreshProfile();
  refreshFeed();
  starTimer();
  context().viewDisappear(bound([this] { events().post(kPageDisappearedEvent); }));
}

void ProfilePage::viewAppear() {
  // Reading a flag also lowers it, so several events before one appearance lead to a single
  // request.
  if (std::exchange(needRefreshProfile_, false)) refreshProfile();
  if (std::exchange(needFetchFeed_, false)) refreshFeed();
  mainView_->viewAppear();
  context().analytics.upload("profile_home_pv", {{"profile_type", isSelf_ ? "own" : "offsite"}});
}

// Going stale.

void ProfilePage::addUserNotify() {
  events().addListener("SINGLE_CLICK_ME_TAB", bound([this](const Value&) { mainView_->scrollToTop(); }));
  events().addListener(kShareResultEvent, bound([this](const Value& result) { shareEnded(result); }));
  // A new avatar is in both lists, so it renews the posts as well as the profile.
  raiseOn({kAvatarUpdatedEvent, "FEED_PUBLISH_SUCCESS", "DELETE_FEED"}, &ProfilePage::needFetchFeed_);
  raiseOn({kAvatarUpdatedEvent, "BrithdayMainView_save", "ModifyNickName_save", "ModifySign_save",
           "HomeTownMainView_save", "SCHOOL_UPDATE_COMPLETE", "event_edit_avatars_success"},
          &ProfilePage::needRefreshProfile_);
}

void ProfilePage::addNotify() {
  for (const auto* name : {kFollowedEvent, kUnfollowedEvent}) {
    events().addListener(name, bound([this](const Value& change) { relationChangeHandle(change); }));
  }
  events().addListener(kBlockedEvent, bound([this](const Value& block) { blocked(block); }));
  raiseOn({kEnteredRelationListEvent}, &ProfilePage::needRefreshProfile_);
}

void ProfilePage::raiseOn(std::initializer_list<const char*> names, bool ProfilePage::*flag) {
  for (const auto* name : names) {
    events().addListener(name, bound([this, flag](const Value&) { this->*flag = true; }));
  }
}

void ProfilePage::relationChangeHandle(const Value& change) {
  // Either side of the relation may be the signed-in user, whose own profile then changes too.
  if (handle_->isSelf(change["from"].toText()) || handle_->isSelf(change["to"].toText()))
    needRefreshProfile_ = true;
  // Nothing from the event is written into the data; new values come with the later refresh.
  if (profileData) mainView_->setProfileData(profileData);
}

void ProfilePage::blocked(const Value& block) {
  // A block of some other user, or one before the first answer, leaves this page alone.
  if (!profileData || block["userId"].toText() != handle_->remoteId()) return;
  profileData->relationship = Relation::kNone;
  mainView_->setProfileData(profileData);
}

// A share earns an avatar or a video, so this alone refreshes at once.
void ProfilePage::shareEnded(const Value& result) {
  // The id changes with each share, so only the latest one counts, and results of shares started
  // elsewhere are ignored.
  if (result["success"] != 1 || uuid_.empty() || result["uuid"] != uuid_) return;
  http().post(context().extensionUrl("/vexa/share/success"), {{"type", shareType_}},
              bound([this](const Answer& answer) {
                if (answer.success) refreshProfile();
              }));
}

void ProfilePage::starTimer() {
  if (!isSelf_) return;
  timer_ =
      scope().repeat(kFreshSeconds, Clock::kForever, bound([this](bool) { needRefreshProfile_ = true; }));
}

// The profile.

void ProfilePage::refreshProfile() {
  // The 300 seconds count from the latest request, not from when the page was opened.
  restTimer();
  handle_->getProfileInfo(
      bound([this](const Answer& answer) { answer.success ? showProfile(answer.data()) : showErrorView(); }));
}

void ProfilePage::showProfile(const Value& data) {
  // This is a new object, so the view must be handed it again; changes made to the former one are
  // dropped.
  profileData = std::make_shared<ProfileInfo>(ProfileInfo::from(data));
  if (errorView_) errorView_->contentView->removeFromSuper();
  window().setStatusBarStyle(StatusBarStyle::Light);
  mainView_->contentView->hidden(false);
  mainView_->setProfileData(profileData);
}

void ProfilePage::showErrorView() {
  // Built at the first failure and kept for later ones. showProfile() takes it down and undoes the
  // hiding and the status bar style set below.
  if (!errorView_) {
    errorView_ = make<ErrorView>();
    errorView_->topView->gone(isSelf_);
    errorView_->contentView->onClick(bound([this] {
      refreshProfile();
      refreshFeed();
      errorView_->contentView->removeFromSuper();
    }));
  }
  mainView_->contentView->hidden(true);
  window().setStatusBarStyle(StatusBarStyle::Dark);
  window().addView(errorView_);
}

// The posts.

void ProfilePage::refreshFeed() {
  ++feedRound_;
  // Lets the new request through even if one is still under way; the raised round makes that one's
  // answer void.
  isLoading_ = false;
  startIndex_ = 0;
  time_.clear();
  requestFeed();
}

void ProfilePage::requestFeed() {
  // A second call while a page is loading is dropped, so the same page is not asked for twice.
  if (std::exchange(isLoading_, true)) return;
  handle_->getProfileFeedList(time_, startIndex_, kPostsAPage,
                              bound([this, round = feedRound_](const Answer& answer) {
                                // An answer asked for in round 1 that arrives in round 2 must not
                                // touch the cursor or the loading flag of the newer request.
                                if (round == feedRound_) feedAnswered(answer);
                              }));
}

void ProfilePage::feedAnswered(const Answer& answer) {
  isLoading_ = false;
  // The cursor stays as it was, so the next attempt asks for the same page.
  if (!answer.hasData()) return mainView_->loadFeedListFail();

  const Value& data = answer.data();
  // Must be read before startIndex_ takes the next position below.
  const bool isRefresh = startIndex_ == 0;
  needFetchFeed_ = false;
  time_ = data["untilTime"].toText();
  startIndex_ = readWhole(data["next"]).value_or(0);
  mainView_->loadFeedListSuccess(readList<FeedInfo>(data["lists"]), isRefresh, readFlag(data["remain"]));
}

// The bar's actions.

Action ProfilePage::shareAvatar() {
  return bound([this] {
    const AvatarItemInfo& avatar = mainView_->currentAvatar;
    const auto& media = avatar.isVideo() ? avatar.videoUrl : avatar.avatarLargeUrl;
    uuid_ = createUUID();
    // An avatar without a type is shared as a picture. The type is kept because shareEnded()
    // reports it.
    shareType_ = avatar.type.empty() ? "IMAGE" : avatar.type;
    const Map share{{"imageUrl", media},  {"coverUrl", avatar.avatarUrl}, {"url", media},
                    {"type", shareType_}, {"title", "劝VEXA听我说～"},    {"uuid", uuid_}};
    context().openPage(toolkit().urlWithName("SharePanel.lua", {{"gotoType", 1}}), {{"share_param", share}});
  });
}

Action ProfilePage::editAvatar() {
  return bound([this] {
    context().openPage(toolkit().pageAddress("avatar", "index.lua", TestHost::InTestOrHotReload));
  });
}

}  // namespace vexa::profile
