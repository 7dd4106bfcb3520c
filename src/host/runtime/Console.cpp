#include "host/runtime/Console.h"

#include <cerrno>
#include <csignal>
#include <ctime>

#include <fcntl.h>
#include <pthread.h>
#include <sys/uio.h>
#include <unistd.h>

namespace vexa {

void writeToStandardError(std::string_view line) noexcept {
  const int saved = errno;
  // A pipe whose reader has gone would end the process with SIGPIPE: it is held back for this write, and the
  // one that the write raised is taken.
  sigset_t pipe{};
  sigset_t before{};
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  const bool held = pthread_sigmask(SIG_BLOCK, &pipe, &before) == 0;
  bool broken = false;

  char lineBreak = '\n';
  iovec parts[] = {{const_cast<char*>(line.data()), line.size()}, {&lineBreak, 1}};
  iovec* next = parts;
  int count = 2;
  while (count > 0) {
    const auto written = writev(STDERR_FILENO, next, count);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      broken = written < 0 && errno == EPIPE;
      break;
    }
    auto left = static_cast<size_t>(written);
    for (; count > 0 && left >= next->iov_len; --count) left -= next++->iov_len;
    if (count > 0) {
      next->iov_base = static_cast<char*>(next->iov_base) + left;
      next->iov_len -= left;
    }
  }

  if (held) {
    if (broken && !sigismember(&before, SIGPIPE)) {
      const timespec now{};
      while (sigtimedwait(&pipe, nullptr, &now) < 0 && errno == EINTR) {
      }
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
  }
  errno = saved;
}

void keepStandardStreamsOpen() noexcept {
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(stream, F_GETFD) >= 0 || errno != EBADF) continue;
    // The lowest free number, which is this one.
    const int nowhere = open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (nowhere >= 0 && nowhere != stream) close(nowhere);
  }
}

}  // namespace vexa
