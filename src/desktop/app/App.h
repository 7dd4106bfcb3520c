#pragma once

#include <random>

#include "desktop/app/CommandLine.h"
#include "desktop/app/FolderLock.h"
#include "desktop/graphics/DesktopGraphics.h"
#include "desktop/graphics/Frame.h"
#include "desktop/screens/SystemBars.h"
#include "desktop/services/AnalyticsSink.h"
#include "desktop/services/AppFiles.h"
#include "desktop/services/Background.h"
#include "desktop/services/DeskLocation.h"
#include "desktop/services/FilePreferences.h"
#include "desktop/services/WebHttp.h"

namespace vexa::localapi {
class LocalApi;
}

namespace vexa::desktop {

// The whole app but for its window: the phone with its pages, the desktop's services and screens, and the
// local API unless the settings name another. Whoever owns it runs its clock, feeds it touches and shows
// its frames. A QGuiApplication must outlive it.
//
// The data folder holds preferences.json, session.json, files/ (the pages' own, with files/media/), album/
// and server/, and the lock that keeps a second app off it while this one lives.
class App {
 public:
  using MediaOpener =
      std::function<Ref<MediaPlayer>(App&, const std::string& address, DesktopGraphics::MediaListener)>;

  struct Options {
    Flags flags;
    MediaOpener openMedia;
    // Nobody sits in front of it: permissions count as given, no device or other program is used, and chance
    // falls the same way in every run.
    bool simulated = false;
    // Answers in place of the network; it outlives the app.
    Http* http = nullptr;
  };

  // Opens no page. Throws when the data folder cannot be used, or another app holds it; then it touches
  // nothing in the folder.
  explicit App(Options options);
  ~App();

  // What happens at launch: the welcome page, or the main frame when signed in.
  void start();
  // Brings the frame up to date, and gives the part of it that has changed.
  QRect paint(Frame& frame);

  Phone& phone() { return phone_; }
  bool isSimulated() const { return options_.simulated; }
  const std::filesystem::path& dataFolder() const { return options_.flags.dataFolder; }
  // The host's own store, which the pages never see.
  Preferences& hostStore() { return hostStore_; }
  Background& background() { return background_; }
  // The network, also while something else answers the pages.
  Http& web() { return http_; }
  AppFiles& files() { return files_; }
  DeskLocation& location() { return location_; }
  Sources& sources() { return sources_; }
  DesktopGraphics& graphics() { return graphics_; }
  AnalyticsSink& analytics() { return analytics_; }
  // Null when the settings name an API.
  localapi::LocalApi* localApi() { return localApi_.get(); }

  // Runs before anything from the outside world is handed to the phone. A real clock catches up here.
  Action beforeDelivery;

 private:
  std::unique_ptr<localapi::LocalApi> startLocalApi();
  Settings resolvedSettings() const;
  void deliver(const Action& action);
  void askForLocation(std::function<void(bool granted)> answer);

  Options options_;
  // Before anything else that reads or writes in the data folder.
  FolderLock lock_;
  Console console_;
  Clock clock_;
  std::mt19937_64 random_{isSimulated() ? 0 : std::random_device()()};
  Background background_;
  std::unique_ptr<localapi::LocalApi> localApi_;
  Settings settings_;
  FilePreferences preferences_;
  FilePreferences hostStore_;
  Session session_{hostStore_};
  AppFiles files_;
  Network network_{background_};
  WebHttp http_;
  DeskLocation location_{background_, clock_, hostStore_};
  AnalyticsSink analytics_;
  Sources sources_;
  DesktopGraphics graphics_;
  Phone phone_;
  SystemBars bars_{phone_};
};

// Begins the line on standard error that reports an exception from page code.
inline constexpr std::string_view kFailurePrefix = "page failure: ";

}  // namespace vexa::desktop
