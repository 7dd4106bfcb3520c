/*
 * Starts the windowed app: `main` reads the command line, and `run` builds the Qt application, the
 * app, its facilities and the window, then stays in the event loop until it quits. SIGINT and
 * SIGTERM end that loop through a descriptor. Exceptions that reach `main` are printed and give
 * exit status 2.
 */
#include <QApplication>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <csignal>

#include <fmt/format.h>
#include <sys/eventfd.h>

#include "desktop/window/PhoneWindow.h"
#include "desktop/window/SystemFileDialog.h"
#include "desktop/window/SystemMedia.h"
#include "desktop/window/SystemMicrophone.h"
#include "host/runtime/Console.h"

namespace {

using namespace vexa::desktop;

// A signal handler may do little more than write to a descriptor.
void quitOnSignals(QApplication& application) {
  // Static, so that the handler, which must be a plain function, can use it without a capture.
  static const int raised = eventfd(0, EFD_CLOEXEC);
  for (const int number : {SIGINT, SIGTERM}) std::signal(number, [](int) { eventfd_write(raised, 1); });
  const auto* notifier = new QSocketNotifier(raised, QSocketNotifier::Read, &application);
  QObject::connect(notifier, &QSocketNotifier::activated, &QApplication::quit);
}

bool hasDisplay() {
  return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                             [](const char* name) { return !qEnvironmentVariableIsEmpty(name); });
}

int run(Flags flags, char** argv) {
  // Checked before QApplication exists, because Qt aborts the process when it finds no platform,
  // and no catch would see that.
  if (!hasDisplay()) throw std::runtime_error("there is no display; vexa-drive runs the app without one");
  // Everything is painted on the CPU, so loading OpenGL would only cost time.
  qputenv("QT_XCB_GL_INTEGRATION", "none");
  // Qt keeps a reference to this count, so it must outlive the application; at 1, it hides our
  // flags from Qt.
  int onlyTheName = 1;
  QApplication application(onlyTheName, argv);
  quitOnSignals(application);
  if (flags.dataFolder.empty()) {
    flags.dataFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() + "/vexa";
  }

  // Destruction runs in reverse: the window goes first, then the app, then the media it uses.
  SystemMedia media;
  App app({std::move(flags), media.opener()});
  app.phone().facilities.offer(std::make_shared<SystemFileDialog>(app.background()));
  app.phone().facilities.offer(std::make_shared<SystemMicrophone>());
  PhoneWindow window(app);
  window.onShown = [&media] { media.begin(); };
  app.start();
  app.phone().settle();
  window.show();
  return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  vexa::keepStandardStreamsOpen();
  const auto parsed = readCommandLine(
      {"vexa", "Vexa in a phone-sized window. Esc goes back, Ctrl+Q quits.", "~/.local/share/vexa"}, argc,
      argv);
  if (const auto* status = std::get_if<int>(&parsed)) return *status;

  try {
    return run(std::get<Flags>(parsed), argv);
  } catch (const std::exception& error) {
    vexa::writeToStandardError(fmt::format("vexa: {}", error.what()));
    return 2;
  }
}
