/*
 * Runs the match card from request to exit. The empty content is built and shown first, then the
 * answer either fills it or replaces it with an error layout that offers a retry. `isFilled_` ends
 * this phase: after one good answer later ones are ignored. Covers and chat button receive their
 * taps only with the data, and both leave through `leaveFor`, which closes the card.
 */
#include "pages/matchcard/MatchCardPage.h"

#include "pages/matchcard/ChatButton.h"
#include "pages/matchcard/CoversRow.h"
#include "pages/matchcard/UserHeadsView.h"
#include "pages/view/Buttons.h"
#include "pages/view/DimLayer.h"
#include "pages/view/TagsView.h"

namespace vexa::matchcard {
namespace {

constexpr double kDim = 0.6;
constexpr double kRadius = 25;

std::string ageLineOf(const MatchCardInfo& info) {
  const auto& user = info.userInfo;
  // A missing age reads "18", so an online user without age or address gets "18 · 当前在线".
  std::string line = user.profile.age ? user.profile.ageText() : "18";
  if (!user.ipAddress.empty()) line += " · IP: " + user.ipAddress;
  if (info.online) line += " · 当前在线";
  return line;
}

}  // namespace

void MatchCardPage::autoInit() {
  handle_ = make<ProfileHandle>();
  card_ = ui().column()->width(cardWidth(context()))->bgColor(PAGE_COLOR)->cornerRadius(kRadius);
  // The layer behind closes the window on a tap, so the card swallows touches that land on it.
  card_->clipToBounds(true)->swallowsTouches()->marginBottom(10);
  chatButton_ = make<ChatButton>();
  contentView = dimLayer(ui(), bound([this] { window().close(); }), kDim)
                    ->addView(ui().column()->gravity(Gravity::Center)->addViews({card_, chatButton_}));
  window().setStatusBarStyle(StatusBarStyle::Light);
  // The views have to exist before the request, because its answer writes into them.
  makeContent();
  showContent();

  requestData(false);
  // `HeadView` listens for this event and stops its video.
  context().viewDisappear(bound([this] { events().post(kPageDisappearedEvent); }));
}

// The two layouts.

void MatchCardPage::makeContent() {
  heads_ = make<UserHeadsView>();
  ageLine_ = label({}, 13, DARK_0_40)->size(kMatch, 20)->margin({2, kGutter, 12, kGutter});
  tags_ = make<TagsView>();
  covers_ = make<CoversRow>();
  content_ = ui().column()->width(kMatch)->padding({.bottom = kGutter});
  content_->addViews({heads_, nameRow(), ageLine_, tags_, dividerRow(), covers_});
}

Ref<View> MatchCardPage::nameRow() {
  // The cap keeps the sex icon visible beside a long name. With a window and screen 390 wide, the
  // name takes at most 290; gutter 15, gap 6 and icon 18 bring that to 329, within the card's 360.
  name_ = label({}, 22, DARK_0, PF_SEMIBOLD)->maxWidth(context().kWindowWidth - 100);
  sexIcon_ = ui().image()->size(18, 18)->marginLeft(6);
  return ui()
      .row()
      ->height(32)
      ->margin({.top = 14, .left = kGutter})
      ->addViews({
          name_->gravity(Gravity::CenterY),
          sexIcon_->gravity(Gravity::CenterY),
      });
}

Ref<View> MatchCardPage::dividerRow() {
  // Each call makes a new view, as the row needs two. Their equal weights share the free width,
  // which keeps the title centred.
  const auto hairline = [this] {
    return ui().view()->height(0.5)->weight(1)->gravity(Gravity::CenterY)->bgColor(white(0, 0.1));
  };
  sectionTitle_ = label({}, 12, DARK_0_40)->gravity(Gravity::CenterY)->margin(Insets::xy(10, 0));
  return ui()
      .row()
      ->size(kMatch, 44)
      ->padding(Insets::xy(kGutter, 0))
      ->addViews({
          hairline(),
          sectionTitle_,
          hairline(),
      });
}

void MatchCardPage::showContent() {
  // `content_` is held as a member, so it outlives its removal by `showError` and can be put back.
  card_->removeAllSubviews()->addView(content_);
}

void MatchCardPage::showError() {
  // The button stays while a request runs, so several taps can bring several answers;
  // `requestData` copes with that.
  const auto retry = primaryButton(ui(), "重新加载", bound([this] { requestData(true); }));
  card_->removeAllSubviews()->addViews({
      closeControl(context()),
      icon("ic_card_error.png")->size(150, 150)->gravity(Gravity::CenterX)->marginTop(20),
      label("网络连接失败", 15, DARK_0_40)->gravity(Gravity::CenterX)->marginTop(8),
      retry->size(150, 50)->gravity(Gravity::CenterX)->margin({.top = 28, .bottom = 80}),
  });
}

// The user.

void MatchCardPage::requestData(bool isRetry) {
  handle_->getProfileInfo(bound([this, isRetry](const Answer& answer) {
    // The first good answer wins. A late failure must not replace a filled card with the error,
    // nor a second success record the exposure again.
    if (isFilled_) return;
    const auto info = MatchCardInfo::from(answer.data());
    // A successful answer without a profile counts as an error too, since there would be nothing
    // to show.
    if (!answer.success || !info.userInfo.hasProfile) return showError();
    // The first request finds the content already in place; only a retry has to remove the error
    // layout.
    if (isRetry) showContent();
    fillData(info);
  }));
}

void MatchCardPage::fillData(const MatchCardInfo& info) {
  // Set before anything is drawn, so this method runs once for the page.
  isFilled_ = true;
  const UserProfile& profile = info.userInfo.profile;
  // Any value other than "M", an empty one included, gets the female pronoun and icon.
  const bool isMale = profile.sex == "M";
  const std::string pronoun = isMale ? "他" : "她";
  recordExposure(profile.userId);

  heads_->fillData(profile.avatars, info.action);
  name_->text(profile.name);
  sexIcon_->image(context().iconUrl(isMale ? "gender_m.png" : "gender_f.png"));
  ageLine_->text(ageLineOf(info));
  tags_->update(info.userInfo.labelList);
  // A man with posts gives "他的瞬间", a woman without any "她还没有发动态".
  sectionTitle_->text(pronoun + (info.feedList.empty() ? "还没有发动态" : "的瞬间"));
  covers_->fillData(info.feedList);

  // The handlers outlive `info`, which belongs to the answer's callback, so they capture their own
  // copies of the action and the user id.
  covers_->contentView->onClick(bound([this, action = info.action] { leaveFor(window(), action); }));
  chatButton_->contentView->onClick(bound([this, userId = profile.userId] { openChat(userId); }));
}

void MatchCardPage::recordExposure(const std::string& userId) {
  const auto record = RecordUtils::normalExposureParam("16581", "select.detail", "content.select_show", "",
                                                       Table{{"remote_id", userId}});
  // The record goes through the host page's own context. If that yields no true value, a plain
  // analytics event is sent instead, so one of the two reports the card.
  const auto handedOver = safeCall([&](BaseClass& page) {
    page.context().RecordUtils.handleNormalExposure(record);
    return Value(true);
  });
  if (!handedOver) context().analytics.upload("select_home_show_card");
}

void MatchCardPage::openChat(const std::string& userId) {
  context().analytics.upload("select_detail_click_chat");
  // Opens the chat with this user and closes the card behind it.
  leaveFor(window(), LuaWidgets::gotoNativeStringPrm("goto_single_chat", Map{{"targetID", userId}}));
}

}  // namespace vexa::matchcard
