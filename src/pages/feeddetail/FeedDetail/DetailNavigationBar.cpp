#include "pages/feeddetail/FeedDetail/DetailNavigationBar.h"

#include "pages/feeddetail/Common.h"

namespace vexa::feeddetail {
namespace {

constexpr double kBarHeight = 57;
constexpr double kRowHeight = 60;
constexpr double kItem = 40;
constexpr double kSide = 15;
// What the left group and the name leave of the screen's width.
constexpr double kBesideLeftGroup = 83;
constexpr double kBesideName = 225;

}  // namespace

void DetailAvatarView::autoInit() {
  picture_ = ui().image()->fillParent()->cornerRadius(kItem / 2)->contentMode(ContentMode::AspectFill);
  onlineDot_ = ui().view()
                   ->size(12, 12)
                   ->cornerRadius(6)
                   ->bgColor(C30d77a)
                   ->border(2, PAGE_COLOR)
                   ->gravity(Gravity::Right | Gravity::Bottom)
                   ->hidden(true);
  contentView = ui().view()->size(kItem, kItem)->addViews({picture_, onlineDot_});
}

void DetailAvatarView::bindData(const FeedInfo& post) {
  showAvatar(context(), picture_, post.source.userInfo.avatarBgUrl);
  onlineDot_->hidden(!post.source.online);
}

void DetailNavigationBar::autoInit() {
  height = context().kStatusBarHeight + kBarHeight;
  const Action openProfile = bound([this] { gotoUserProfile(); });
  avatar_ = make<DetailAvatarView>();
  avatar_->contentView->marginLeft(12)->gravity(Gravity::CenterY)->onClick(openProfile);
  chat_ = chatButton();

  const auto back = icon("nav_back.png")
                        ->size(kItem, kItem)
                        ->marginLeft(kSide)
                        ->gravity(Gravity::CenterY)
                        ->onClick(bound([this] { window().close(); }));
  const auto leftGroup = ui().row()
                             ->size(context().kScreenWidth - kBesideLeftGroup, kMatch)
                             ->addViews({back, avatar_, nameColumn()->onClick(openProfile)});
  contentView =
      ui().view()
          ->size(kMatch, height)
          ->bgColor(PAGE_COLOR)
          ->addView(
              ui().view()->size(kMatch, kRowHeight)->gravity(Gravity::Bottom)->addViews({leftGroup, chat_}));
}

Ref<View> DetailNavigationBar::nameColumn() {
  name_ = label("", 15, DARK_0, PF_MEDIUM)->maxWidth(context().kScreenWidth - kBesideName);
  sex_ = ui().image()->size(15, 15)->marginLeft(4)->gravity(Gravity::CenterY);
  description_ = label("", 12, DARK_0_40);
  return ui()
      .column()
      ->marginLeft(9)
      ->gravity(Gravity::CenterY)
      ->addViews({
          ui().row()->addViews({name_, sex_}),
          description_,
      });
}

Ref<View> DetailNavigationBar::chatButton() {
  return label("私聊", 13, DARK_0, PF_MEDIUM)
      ->size(58, 32)
      ->textAlign(TextAlign::Center)
      ->border(1, white(0, 0.15))
      ->cornerRadius(12)
      ->gravity(Gravity::Right | Gravity::CenterY)
      ->marginRight(kSide)
      ->hidden(true)
      ->onClick(bound([this] { gotoChat(); }));
}

void DetailNavigationBar::bindData(Ref<const FeedInfo> post) {
  if (!post) return;
  data_ = std::move(post);
  const UserProfile& author = data_->source.userInfo;
  if (author.source.empty()) return;

  avatar_->bindData(*data_);
  name_->text(author.name);
  if (author.sex == "F") sex_->image(context().iconUrl("gender_f.png"));
  if (author.sex == "M") sex_->image(context().iconUrl("gender_m.png"));
  description_->text(data_->source.desc)->gone(data_->source.desc.empty());
  chat_->hidden(isSignedInUser(context(), author.userId));
}

void DetailNavigationBar::gotoUserProfile() {
  if (data_) leaveFor(data_->source.userInfo.action, "vexa_detail_click_profile");
}

void DetailNavigationBar::gotoChat() {
  if (!data_) return;
  context().disableView(chat_);
  leaveFor(data_->source.action, "vexa_detail_click_chat");
}

void DetailNavigationBar::leaveFor(const std::string& gotoString, std::string_view recordKey) {
  window().open(gotoString, Transition::None);
  record(context(), recordKey, {{"remote_id", data_->source.userInfo.userId}, {"feed_id", data_->source.id}});
}

}  // namespace vexa::feeddetail
