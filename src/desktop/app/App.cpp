/*
 * Builds the app from its options and joins its parts. Construction settles and locks the data
 * folder, starts a local API when the settings give no address, and then sets up the stores, the
 * network and the phone that is given them. Work from background_ reaches the phone through
 * deliver(). start() opens the first page, and a sign-out runs it again.
 */
#include "desktop/app/App.h"

#include <QCoreApplication>
#include <QDateTime>

#include <fmt/format.h>

#include "desktop/app/PackagedArt.h"
#include "desktop/facilities/DesktopFacilities.h"
#include "desktop/screens/HostScreens.h"
#include "desktop/screens/SmsBanner.h"
#include "localapi/LocalApi.h"
#include "localapi/store/Folders.h"
#include "pages/catalog/Pages.h"

namespace vexa::desktop {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPreferencesFile = "preferences.json";
constexpr std::string_view kSessionFile = "session.json";

Console standardError() {
  return {writeToStandardError,
          [](std::string_view what) { writeToStandardError(fmt::format("{}{}", kFailurePrefix, what)); }};
}

// canonical() throws for a path that does not exist, so the folder is made first. The lock and the
// stores all build on the resolved path.
App::Options withDataFolder(App::Options options) {
  auto& folder = options.flags.dataFolder;
  localapi::makeFolder(folder, localapi::Privacy::WhenMade);
  folder = fs::canonical(folder);
  return options;
}

// For a program in /opt/x/bin this gives /opt/x/assets.
fs::path assetsFolder() {
  return fs::path(QCoreApplication::applicationDirPath().toStdString()).parent_path() / "assets";
}

}  // namespace

// Members come up in the order the header declares them, whatever this list says: random_ and
// background_ exist before startLocalApi() uses them, and localApi_ before resolvedSettings() asks
// for its address.
App::App(Options options)
    : options_(withDataFolder(std::move(options))),
      lock_(dataFolder(), {kPreferencesFile, kSessionFile}),
      console_(standardError()),
      clock_(QDateTime::currentMSecsSinceEpoch() / 1000.0),
      localApi_(startLocalApi()),
      settings_(resolvedSettings()),
      preferences_(dataFolder() / kPreferencesFile, console_),
      hostStore_(dataFolder() / kSessionFile, console_, Session::canRead),
      files_(background_, dataFolder() / "files", assetsFolder()),
      http_(background_, network_, files_, session_, {settings_.apiBaseUrl, settings_.extensionHost}),
      sources_(background_, network_, files_, packagedArt()),
      graphics_(sources_, std::bind_front(options_.openMedia, std::ref(*this))),
      phone_(options_.flags.device, settings_, clock_, graphics_,
             {options_.http ? *options_.http : http_, preferences_, session_, files_, location_, analytics_,
              std::ref(random_)}) {
  if (localApi_)
    network_.addHeaders(QUrl(QString::fromStdString(localApi_->baseUrl())), localApi_->requestHeaders());
  phone_.console = console_;
  // Comes before onSignOut is set, so that this sign-out does not reach start() and the
  // constructor opens no page.
  if (localApi_ && localApi_->isNewWorld() && session_.isSignedIn()) {
    console_.log("signed out: the stored session was one of a world that is gone");
    session_.signOut();
  }
  background_.deliver = std::bind_front(&App::deliver, this);
  session_.onSignOut = std::bind_front(&App::start, this);
  if (!isSimulated()) location_.ask = std::bind_front(&App::askForLocation, this);

  registerPages(phone_.registry);
  registerScreens(phone_.registry);
  offerFacilities(*this);
}

App::~App() = default;

void App::start() {
  openFirstScreen(phone_);
}

QRect App::paint(Frame& frame) {
  return frame.update([this](Canvas& canvas) {
    // The bars come second so that they lie over the screen.
    phone_.screen.paint(canvas);
    bars_.paint(canvas);
  });
}

std::unique_ptr<localapi::LocalApi> App::startLocalApi() {
  const auto& settings = options_.flags.settings;
  if (!settings.apiBaseUrl.empty()) return nullptr;

  // phone_ does not exist yet when this is set up, so the callback reaches it through `this`, and
  // only inside the posted action.
  const auto onSms = [this](const std::string&, const std::string& code) {
    background_.post([this, code] { showSmsBanner(phone_, code); });
  };
  return std::make_unique<localapi::LocalApi>(localapi::LocalApi::Options{
      .dataFolder = dataFolder(),
      .pageHost = settings.pageHost,
      .smsCode = settings.localSmsCode,
      .onSms = onSms,
      .seed = random_(),
  });
}

Settings App::resolvedSettings() const {
  auto settings = options_.flags.settings;
  settings.resolve(localApi_ ? localApi_->baseUrl() : options_.flags.settings.apiBaseUrl);
  return settings;
}

// The order matters: the clock catches up first, so the action sees the present time, and the
// phone settles after what the action changed.
void App::deliver(const Action& action) {
  if (beforeDelivery) beforeDelivery();
  phone_.scope->run(action);
  phone_.settle();
}

void App::askForLocation(std::function<void(bool)> answer) {
  // Places count from 1, so 2 is the second button, which allows; any other answer refuses.
  phone_.overlays.alert(phone_.screen.ui(), {"允许“Vexa”使用你的位置？",
                                             "位置用于查找附近的地点和朋友。",
                                             {"不允许", "允许"},
                                             [answer](int place) { answer(place == 2); }});
}

}  // namespace vexa::desktop
