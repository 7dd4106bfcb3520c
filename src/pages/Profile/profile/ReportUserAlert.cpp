/*
 * Builds a bottom sheet whose rows act on one user and depend on what is known when it opens:
 * whether the user's id is in a block record kept in the preferences, and whether the viewer
 * follows them. Blocking and unfollowing first ask in an alert and then send a request; the other
 * rows act at once. A request that succeeds is told by a toast and by events, while one that fails
 * ends silently.
 */
#include "pages/Profile/profile/ReportUserAlert.h"

#include <fmt/format.h>

#include "host/services/Url.h"
#include "pages/Profile/ProfileEvents.h"
#include "pages/Profile/UserPreference.h"
#include "pages/util/StringUtils.h"

namespace vexa::profile {
namespace {

constexpr double kEntryHeight = 43;
constexpr double kShortestSlidingAndroid = 600;

}  // namespace

void ReportUserAlert::autoInit(std::string reportUserId, Ref<ProfileInfo> profileData) {
  const auto cancel = bound([this] { dismiss(); });
  BottomSheet::autoInit(cancel);
  reportUserId_ = std::move(reportUserId);
  profileData_ = std::move(profileData);

  // Both flags are worked out once, here. A recorded user is offered removal in place of blocking,
  // and gets no unfollow row even if the relation says that the viewer follows them.
  const bool recorded = userIdInBlackList(reportUserId_);
  const bool offersUnfollow = !recorded && Relation::viewerFollows(profileData_->relationship);
  panel->height(halfHeight(offersUnfollow))
      ->padding({.top = 25})
      ->bgColor(WHITE)
      ->addViews({
          entry("举报", report())->textColor(CLR_248_85_67),
          entry("取消关注", unfollow())->gone(!offersUnfollow),
          recorded ? entry("移除黑名单", removeFromBlackList())->font(PF_MEDIUM, 16)
                   : entry("加入黑名单", addBlackList()),
          ui().view()->size(kMatch, 0.5)->margin(Insets::all(15))->bgColor(white(0, 0.1)),
          entry("取消", cancel)->textColor(DARK_0_40),
      });
  slides() ? show() : window().addView(refTo(this));
}

Ref<Label> ReportUserAlert::entry(std::string_view text, Action onClick) const {
  return label(text, 16)
      ->size(kMatch, kEntryHeight)
      ->textAlign(TextAlign::Center)
      ->onClick(std::move(onClick));
}

// The unfollow row may be gone, so the panel's height has to follow it: 205 without the row and
// 250 with it, or 235 and 280 where IS_IPHONEX holds.
double ReportUserAlert::halfHeight(bool offersUnfollow) const {
  return (context().IS_IPHONEX ? 235 : 205) + (offersUnfollow ? 45 : 0);
}

// Sliding needs a window as tall as the screen, and on Android also a screen height of at least
// 600. A full-height Android window of 592 therefore gets the sheet added directly, without
// show().
bool ReportUserAlert::slides() const {
  const double screenHeight = context().kScreenHeight;
  return window().view()->frame().height == screenHeight &&
         !(context().IS_ANDROID && screenHeight < kShortestSlidingAndroid);
}

// The entries.

Action ReportUserAlert::report() {
  return bound([this] {
    // The parameter values are percent-encoded, since a "&" or "=" inside one would otherwise
    // split the query.
    const auto url = fmt::format(
        "{}/fep/quarn/vexa_app/zq/report/index.html?_bid=1003697&_wk=1&scene={}&source={}&remoteId={}",
        toolkit().pageHost(TestHost::InTest), percentEncode(param("scene").toText("profile")),
        percentEncode(param("source").toText("--")), percentEncode(reportUserId_));
    context().openNative("open_zq_web", {{"url", url}}, Transition::None);
    dismiss();
  });
}

Action ReportUserAlert::addBlackList() {
  return bound([this] {
    confirm("确认加入黑名单吗？",
            "拉黑后将不会收到对方发来的消息，可在“设置-隐私设置-黑名单”中解除，是否确认？",
            &ReportUserAlert::sendBlock);
  });
}

Action ReportUserAlert::unfollow() {
  return bound([this] {
    confirm("提示", fmt::format("确认不再关注{}吗？", profileData_->profile.sex == "F" ? "她" : "他"),
            &ReportUserAlert::sendUnfollow);
  });
}

Action ReportUserAlert::removeFromBlackList() {
  return bound([this] {
    context().Toast("已移除黑名单", 1);
    deleteUserIdToBlackList(reportUserId_);
    dismiss();
  });
}

// Places count from 1 here, so the first button runs `confirmed` and the second only closes the
// sheet.
void ReportUserAlert::confirm(std::string title, std::string message, void (ReportUserAlert::*confirmed)()) {
  window().alert({std::move(title), std::move(message), {"确定", "取消"}, bound([this, confirmed](int place) {
                    if (place == 1) (this->*confirmed)();
                    dismiss();
                  })});
}

// The requests. Their answers come after the sheet has left the window, so they keep it alive.

void ReportUserAlert::sendBlock() {
  http().post("/vexa/relation/black/add",
              {{"remoteId", reportUserId_}, {"source", param("source").toText("--")}},
              [sheet = refTo(this)](const Answer& answer) {
                if (!answer.success) return;
                sheet->context().Toast("拉黑成功", 1);
                // A block also ends the following, so two events go out: the block with the user's
                // id, then the relation as none.
                sheet->events().post(kBlockedEvent, {{"userId", sheet->reportUserId_}});
                sheet->events().post(kUnfollowedEvent, {{"relationship", Relation::kNone}});
              });
}

void ReportUserAlert::sendUnfollow() {
  http().post("/vexa/relation/unfollow", {{"remoteId", profileData_->profile.userId}, {"source", "profile"}},
              [sheet = refTo(this)](const Answer& answer) {
                if (!answer.success) return;
                const auto relation = answer.data()["newRelation"].text(Relation::kNone);
                sheet->context().Toast("取消关注成功", 1);
                // The shared record is set before the event is posted, so a listener that reads it
                // finds the new relation. An answer without "newRelation" counts as none.
                sheet->profileData_->relationship = relation;
                sheet->events().post(kUnfollowedEvent, {{"relationship", relation}});
              });
}

// The local block record.

Array ReportUserAlert::blackList() const {
  return strings::jsonToArray(context().preferences.get(KReviewReportRecordUserId.key(context())));
}

bool ReportUserAlert::userIdInBlackList(std::string_view userId) const {
  return std::ranges::any_of(blackList(), [&](const Value& id) { return id.toText() == userId; });
}

// Writes the whole record again without the id, which also drops duplicates of it. An id that is
// not recorded leaves the list's content as it was.
void ReportUserAlert::deleteUserIdToBlackList(std::string_view userId) const {
  Array kept;
  for (const auto& id : blackList()) {
    if (id.toText() != userId) kept.add(id);
  }
  KReviewReportRecordUserId.save(context(), strings::arrayToJson(kept));
}

}  // namespace vexa::profile
