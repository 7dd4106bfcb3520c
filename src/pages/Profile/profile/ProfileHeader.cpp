/*
 * Builds the avatar pager and the panel under it, and fills them from one ProfileInfo. autoInit
 * makes the views once; fillData can then run again for each new record. The record is shared and
 * not copied: the pager points into it, and a successful follow writes the new relation back to
 * it. Next to the views the class keeps `height` by arithmetic, which ProfileMainView uses to size
 * its tip row.
 */
#include "pages/Profile/profile/ProfileHeader.h"

#include "pages/Profile/ProfileEvents.h"
#include "pages/view/TagsView.h"

namespace vexa::profile {
namespace {

constexpr double kEdge = 15;
// Used as a negative margin: the panel slides this far up over the pager, so its round corners lie
// on the picture.
constexpr double kPanelOverlap = 27;
constexpr double kNameRowHeight = 33.5;
constexpr double kSignGap = 5;
constexpr double kTagsGap = 20;
constexpr double kCountersHeight = 35;
constexpr double kCounterGap = 40;
constexpr double kSectionGap = 30;
constexpr Color kSoftText = white(0, 0.5);

std::string ageLine(const ProfileInfo& info) {
  // A missing age reads as 18. With the age 25 and a place, the line is "25 · place"; without a
  // place it is just "25".
  const std::string years = info.profile.age ? info.profile.ageText() : "18";
  return info.ipAddress.empty() ? years : years + " · " + info.ipAddress;
}

}  // namespace

void TextTag::autoInit(std::string_view title, Action onClick) {
  titleLabel = label(title, 13, kSoftText)->gravity(Gravity::CenterY);
  numberLabel = label("0", 22, DARK_0, PF_MEDIUM)->gravity(Gravity::CenterY)->marginLeft(6);
  contentView = ui().row()->height(kMatch)->onClick(std::move(onClick))->addViews({titleLabel, numberLabel});
}

void ProfileHeader::autoInit(bool isSelf, UserHeadsView::HeadChange headChangeBlock) {
  isSelf_ = isSelf;
  handle_ = make<ProfileHandle>();
  headerView_ = make<UserHeadsView>(isSelf, std::move(headChangeBlock));
  // The fixed width makes the text wrap, so that fillSign can measure its real height.
  signLabel_ = label({}, 13, kSoftText)->width(context().kScreenWidth - 2 * kEdge)->lines(0);
  tags_ = make<TagsView>();
  tags_->contentView->marginTop(kTagsGap);
  tags_->update({});

  panel_ = ui().column()
               ->width(kMatch)
               ->marginTop(-kPanelOverlap)
               ->padding({kEdge, kEdge, kSectionGap, kEdge})
               ->corners(Corners::top(25))
               ->bgColor(PAGE_COLOR)
               ->swallowsTouches()
               ->addViews({nameRow(), signLabel_->marginTop(kSignGap)->gone(true), tags_});
  // On other profiles this never runs and the three counters stay null, which is why fillData
  // returns before it touches them.
  if (isSelf) panel_->addView(relationList());
  contentView = ui().column()->width(context().kScreenWidth)->addViews({headerView_, panel_});

  // On a screen 375 wide this gives 375 + 15 + 33.5 + 20 + 30 = 473.5, and 65 more, 538.5, with
  // the counters. A change to the panel's margins or rows has to be repeated in this sum.
  height = noSignHeight = context().kScreenWidth + kEdge + kNameRowHeight + kTagsGap + kSectionGap +
                          (isSelf ? kCountersHeight + kSectionGap : 0);
}

Ref<View> ProfileHeader::nameRow() {
  nameLabel_ = label({}, 24, DARK_0, PF_MEDIUM)->height(kMatch);
  sexImageV_ = ui().image()->size(16, 16)->marginLeft(8)->gravity(Gravity::CenterY);
  // The weight takes up the width that is left, which pushes the follow button to the right end.
  ageLabel_ = label({}, 13, kSoftText)->weight(1)->marginLeft(4)->gravity(Gravity::CenterY);
  followBtn_ = label("关注", 14, WHITE, PF_MEDIUM)
                   ->size(68, kNameRowHeight)
                   ->marginLeft(8)
                   ->textAlign(TextAlign::Center)
                   ->bgColor(DARK_0)
                   ->cornerRadius(13)
                   ->gone(true)
                   ->onClick(bound([this] { follow(); }));
  return ui().row()->size(kMatch, kNameRowHeight)->addViews({nameLabel_, sexImageV_, ageLabel_, followBtn_});
}

Ref<View> ProfileHeader::relationList() {
  fans_ = counter("粉丝", "fans");
  follow_ = counter("关注", "follow");
  friends_ = counter("好友", "friends");
  follow_->contentView->marginLeft(kCounterGap);
  friends_->contentView->marginLeft(kCounterGap);
  return ui()
      .row()
      ->size(kMatch, kCountersHeight)
      ->marginTop(kSectionGap)
      ->addViews({fans_, follow_, friends_});
}

Ref<TextTag> ProfileHeader::counter(std::string_view title, std::string type) {
  return make<TextTag>(title, bound([this, type] {
                         context().openPage("RelationListPage.lua", {{"type", type}});
                         enterRelationList();
                       }));
}

void ProfileHeader::enterRelationList() {
  // Addressed to the Lua side, since the list that was just opened is a Lua page.
  events().postTo(Locales::LUA, kEnteredRelationListEvent);
}

void ProfileHeader::fillData(Ref<ProfileInfo> data) {
  data_ = std::move(data);
  panel_->bgColor(StringRGB(data_->bgColor));
  fillAvatars();
  fillNameRow();
  fillSign(data_->profile.sign);
  tags_->update(data_->labelList);
  if (!isSelf_) return;
  fans_->numberLabel->text(data_->fanCountDesc);
  follow_->numberLabel->text(data_->followCountDesc);
  friends_->numberLabel->text(data_->friendCountDesc);
}

// The pager gets the record's own avatars, so that a like lasts as long as the record does.
void ProfileHeader::fillAvatars() {
  std::vector<Ref<AvatarItemInfo>> avatars;
  // Each Ref points at one avatar but shares ownership of the whole record, so the record lives as
  // long as the pager holds any of them. The avatars vector must not grow or shrink meanwhile, or
  // these pointers would dangle.
  for (auto& avatar : data_->profile.avatars) avatars.emplace_back(data_, &avatar);
  // An unknown count is passed on as 0.
  headerView_->fillData(std::move(avatars), data_->videoLeftTimes.value_or(0));
}

void ProfileHeader::fillNameRow() {
  nameLabel_->text(data_->profile.name);
  // Any value other than "M", an empty one too, gets the female icon.
  sexImageV_->image(context().iconUrl(data_->profile.sex == "M" ? "gender_m.png" : "gender_f.png"));
  ageLabel_->text(ageLine(*data_));
  followBtn_->gone(isSelf_ || Relation::viewerFollows(data_->relationship));
}

void ProfileHeader::fillSign(const std::string& sign) {
  signLabel_->text(sign)->gone(sign.empty());
  // Starts from noSignHeight each time, so refills do not add up. A signature 40 high turns 473.5
  // into 518.5, with its gap of 5. The text has to be set before it is measured.
  height = noSignHeight + (sign.empty() ? 0 : signLabel_->measure().height + kSignGap);
}

void ProfileHeader::follow() {
  context().analytics.upload("profile_home_click_follow");
  handle_->follow(handle_->remoteId(), bound([this](const Answer& answer) {
                    const auto relation = answer.data()["newRelation"].text();
                    // A successful answer is not enough: the button goes only if the new relation
                    // says that the viewer now follows. With none, or just a fan, it stays for
                    // another try.
                    if (relation.empty() || relation == Relation::kNone || relation == Relation::kFans)
                      return;
                    context().Toast("关注成功", 1);
                    followBtn_->gone(true);
                    // The main view and the bar hold the same record, so they see the new relation
                    // as well.
                    data_->relationship = relation;
                  }));
}

}  // namespace vexa::profile
