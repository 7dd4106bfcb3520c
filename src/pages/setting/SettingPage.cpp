/*
 * Lays out the main setting page and keeps its header up to date. The header starts with the
 * session's data, and every appearance of the page requests the profile, shows it and stores it
 * for other readers. Rows open the target strings that OptionList() prepares, while signing out
 * goes through the shared confirmation.
 */
#include "pages/setting/SettingPage.h"

#include "host/navigation/Phone.h"
#include "pages/model/OwnProfile.h"
#include "pages/util/LocationUtils.h"

namespace vexa::setting {
namespace {

constexpr double kFadeHeight = 140;
constexpr double kSpaceAboveButton = 30;
constexpr int64_t kLongestTapGap = 1500;
constexpr int kTapsToScanner = 10;

}  // namespace

void SettingPage::autoInit() {
  BaseEntryFile::autoInit();
  header_ = make<SettingHeaderCell>();
  header_->contentView->onClick(bound([this] { editProfile(); }));
  const auto rows = cardColumn(ui());
  // The list is a temporary, so each row's callback keeps its own copy of the target.
  for (const auto& option : OptionList()) {
    rows->addView(make<MessageCell>(option.name, "", true,
                                    bound([this, target = option.gotoStr] { window().open(target); })));
  }

  // The clearance is 140 with a home indicator and 120 without, which lets the last row scroll
  // clear of the floating button.
  buildCards("设置", bottomButtonReach() + kSpaceAboveButton)->addViews({header_, rows});
  nav_->title->onClick(bound([this] { dealTest(); }));
  // The fade is added before the button, so that the button lies on top of it.
  contentView->addViews({
      ui().view()->size(kMatch, kFadeHeight)->gravity(Gravity::Bottom)->gradient(Gradient{CLEAR, WHITE}),
      bottomButton("退出登录", 15, bound([this] { logoutAction(); }))
          ->textColor(CLR_248_85_67)
          ->bgColor(CELL_COLOR)
          ->shadow(Shadow()),
  });
}

std::vector<SettingPage::Option> SettingPage::OptionList() const {
  const auto web = [](const std::string& url) {
    return LuaWidgets::gotoNativeString("open_zq_web", {{"url", url}});
  };
  const Settings& settings = context().settings;
  return {
      {"通知设置", toolkit().gotoLuaString("NotificationPage.lua")},
      {"帮助与反馈", web(settings.helpUrl)},
      {"用户协议", web(settings.agreementUrl)},
      {"隐私政策", web(settings.privacyUrl)},
      {"隐私设置", toolkit().gotoLuaString("PrivacyPage.lua")},
  };
}

void SettingPage::viewAppear() {
  const auto [lat, lng] = context().load<LocationUtils>().getLocation();
  const Map parameters{{"remoteId", context().session.userId()}, {"lat", lat}, {"lng", lng}};
  http().post(context().extensionUrl("/vexa/user/profile/info"), parameters,
              bound([this](const Answer& answer) {
                const auto profile = readOptional<UserProfile>(answer.data()["profile"]);
                // On failure the header keeps what it shows and the stored profile stays as it
                // was.
                if (!answer.success || !profile) return;
                header_->bindData(profile);
                saveOwnProfile(context(), *profile);
              }));
}

void SettingPage::editProfile() {
  const auto form = toolkit().pageAddress("login", "EditProfileInfoPage.lua", TestHost::InTestOrHotReload);
  context().openPage(form + "&scene=" + std::string(kSceneUpdate));
}

void SettingPage::logoutAction() {
  confirmAndSignOut("确定退出登录么", "/vexa/user/login/signOut");
}

void SettingPage::dealTest() {
  const int64_t now = context().now();
  // A tap after too long a pause starts again at 0, not 1. In a quick series the first tap gives 0
  // and the eleventh gives 10, which reaches kTapsToScanner.
  tapCount_ = now - std::exchange(lastTap_, now) > kLongestTapGap ? 0 : tapCount_ + 1;
  if (tapCount_ < kTapsToScanner) return;
  tapCount_ = 0;
  if (context().IS_ANDROID) context().openNative("goto_qr_scan");
}

}  // namespace vexa::setting
