#include <QGuiApplication>
#include <cerrno>
#include <csignal>
#include <iostream>

#include <fmt/format.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include "host/runtime/Console.h"
#include "host/value/Json.h"
#include "support/drive/Driver.h"

namespace {

int raised = -1;
volatile std::sig_atomic_t stoppedBy = 0;
constexpr int kStopping[] = {SIGINT, SIGTERM};
bool handled[std::size(kStopping)] = {};

void stop(int number) {
  const int saved = errno;
  if (stoppedBy == 0) {
    stoppedBy = number;
    // A second signal ends the process at once.
    struct sigaction byDefault = {};
    byDefault.sa_handler = SIG_DFL;
    for (size_t index = 0; index < std::size(kStopping); ++index) {
      if (handled[index]) sigaction(kStopping[index], &byDefault, nullptr);
    }
  }
  eventfd_write(raised, 1);
  errno = saved;
}

// A signal handler may do little more than write to a descriptor and set a flag. SIGINT and SIGTERM end the
// reading of commands, and a long command at its next step, so that the app, and the temporary folder it may
// have, go as at the end of the input. A signal that the caller has us ignore, as a shell does SIGINT for
// what it starts in the background, stays ignored.
void stopOnSignals() {
  raised = eventfd(0, EFD_CLOEXEC);
  for (size_t index = 0; index < std::size(kStopping); ++index) {
    struct sigaction given = {};
    sigaction(kStopping[index], nullptr, &given);
    if (given.sa_handler == SIG_IGN) continue;
    struct sigaction ours = {};
    ours.sa_handler = stop;
    ours.sa_flags = SA_RESTART;
    sigemptyset(&ours.sa_mask);
    for (const int number : kStopping) sigaddset(&ours.sa_mask, number);
    handled[index] = true;
    sigaction(kStopping[index], &ours, nullptr);
  }
}

// The lines of the standard input, until it ends or a signal comes. A last line without its newline counts.
class Commands {
 public:
  bool next(std::string& line) {
    while (stoppedBy == 0) {
      if (const auto end = buffer_.find('\n'); end != buffer_.npos) {
        line = buffer_.substr(0, end);
        buffer_.erase(0, end + 1);
        return true;
      }
      if (ended_) {
        line = std::exchange(buffer_, {});
        return !line.empty();
      }
      ended_ = !fill();
    }
    return false;
  }

 private:
  // False at the end of the input, or when a signal came.
  bool fill() {
    pollfd ready[] = {{STDIN_FILENO, POLLIN, 0}, {raised, POLLIN, 0}};
    while (stoppedBy == 0) {
      if (poll(ready, 2, -1) < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      if (ready[1].revents != 0) return false;
      if (ready[0].revents == 0) continue;
      char chunk[4096];
      const auto count = read(STDIN_FILENO, chunk, sizeof chunk);
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) return false;
      buffer_.append(chunk, count);
      return true;
    }
    return false;
  }

  std::string buffer_;
  bool ended_ = false;
};

int answerCommands(vexa::test::Driver& driver) {
  bool failed = false;
  Commands commands;
  for (std::string line; commands.next(line);) {
    const auto answer = driver.perform(line);
    if (!answer) continue;
    failed |= !answer->get("ok").flag();
    std::cout << vexa::toJson(*answer) << std::endl;
  }
  return failed ? 1 : 0;
}

int run(const vexa::desktop::Flags& flags, char** argv) {
  vexa::test::useOffscreenPlatform();
  int onlyTheName = 1;
  const QGuiApplication application(onlyTheName, argv);
  try {
    vexa::test::Driver driver(flags);
    driver.app().stopAsked = [] { return stoppedBy != 0; };
    return answerCommands(driver);
  } catch (const std::exception& error) {
    vexa::writeToStandardError(fmt::format("vexa-drive: {}", error.what()));
    return 2;
  }
}

}  // namespace

int main(int argc, char** argv) {
  vexa::keepStandardStreamsOpen();
  const auto parsed = vexa::desktop::readCommandLine(
      {"vexa-drive", "Vexa with no window: reads a command a line, and answers each with a line of JSON.",
       "a fresh temporary folder"},
      argc, argv);
  if (const auto* status = std::get_if<int>(&parsed)) return *status;

  stopOnSignals();
  const int status = run(std::get<vexa::desktop::Flags>(parsed), argv);
  if (const int number = stoppedBy) {
    // Stopped, not ended: so the caller learns.
    std::signal(number, SIG_DFL);
    std::raise(number);
  }
  return status;
}
