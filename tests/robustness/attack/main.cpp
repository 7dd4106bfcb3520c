// What a local program without the key, or with it and ill will, can try on the app's local API, each
// measured against what the API must keep. It prints what it saw, and fails when the API did not keep it.
//
//   vexa-attack ranges|unread|crowd|trickle|framings|clips PORT KEY
//
// It reaches only the loopback address, and every attack ends within 20 seconds, but for the clips, which
// wait up to a minute for the app to make them.

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <deque>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

int port = 0;
std::string key;

std::string host() {
  return fmt::format("127.0.0.1:{}", port);
}

// A connection to the API, with a receive window of `window` bytes when it is not 0; -1 when it fails.
int connected(int window = 0) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  if (window) ::setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
  ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
  if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return socket;
  ::close(socket);
  return -1;
}

bool sendAll(int socket, std::string_view text) {
  return ::send(socket, text.data(), text.size(), MSG_NOSIGNAL) == ssize_t(text.size());
}

std::string keyedRequest(bool close) {
  return fmt::format(
      "POST /vexa/user/profile/info HTTP/1.1\r\nHost: {}\r\nX-Vexa-Key: {}\r\n{}Content-Length: "
      "2\r\n\r\n{{}}",
      host(), key, close ? "Connection: close\r\n" : "");
}

// The status of the next whole answer on the socket; 0 when none comes within `patience` ms, or the
// connection ends.
int nextStatus(int socket, int patience = 3000) {
  std::string answer;
  char buffer[16 << 10];
  pollfd readable{socket, POLLIN, 0};
  while (::poll(&readable, 1, patience) > 0) {
    const auto received = ::recv(socket, buffer, sizeof buffer, 0);
    if (received <= 0) return 0;
    answer.append(buffer, received);
    const auto end = answer.find("\r\n\r\n");
    const auto length = answer.find("Content-Length: ");
    if (end != std::string::npos && length != std::string::npos &&
        answer.size() >= end + 4 + std::stoul(answer.substr(length + 16)))
      return std::stoi(answer.substr(9, 3));
  }
  return 0;
}

// Keyed requests, each on a connection of its own, one after the other while `done` is false.
struct Asker {
  std::atomic<bool> done = false;
  std::vector<double> waits;
  int failures = 0;
  std::jthread thread{[this] {
    while (!done) {
      const auto asked = Clock::now();
      const int socket = connected();
      const bool answered = socket >= 0 && sendAll(socket, keyedRequest(true)) && nextStatus(socket) == 200;
      ::close(socket);
      if (!answered) ++failures;
      waits.push_back(std::chrono::duration<double>(Clock::now() - asked).count());
      std::this_thread::sleep_for(50ms);
    }
  }};

  // Stops, and says what was seen; true when every request was answered within `limit` seconds.
  bool report(std::string_view beside, double limit = 1) {
    done = true;
    thread.join();
    const auto most = waits.empty() ? 0 : *std::ranges::max_element(waits);
    fmt::print("{}: the slowest of {} keyed requests took {:.2f} s; {} failed\n", beside, waits.size(), most,
               failures);
    return !waits.empty() && most < limit && failures == 0;
  }
};

// A keyless request of an open page, with thousands of ranges of it.
std::string manyRanged() {
  std::string ranges = "bytes=0-";
  while (ranges.size() < 8000) ranges += ",0-";
  return fmt::format("GET /web/agreement.html HTTP/1.1\r\nHost: {}\r\nRange: {}\r\n\r\n", host(), ranges);
}

// Clients that each ask the many-ranged page `times` times and read nothing, with a receive window of
// `window` bytes; one that is let go comes again, until `until`.
void deafClients(int count, int times, int window, Clock::time_point until,
                 const std::function<void()>& meanwhile) {
  std::string requests;
  for (int n = 0; n < times; ++n) requests += manyRanged();
  const auto open = [&] {
    const int socket = connected(window);
    if (socket >= 0) ::send(socket, requests.data(), requests.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    return socket;
  };
  std::vector<int> deaf;
  for (int n = 0; n < count; ++n) deaf.push_back(open());
  while (Clock::now() < until) {
    meanwhile();
    for (auto& socket : deaf) {
      pollfd closed{socket, POLLRDHUP, 0};
      if (socket >= 0 && ::poll(&closed, 1, 0) == 0) continue;
      ::close(socket);
      socket = open();
    }
    std::this_thread::sleep_for(200ms);
  }
  for (const int socket : deaf) ::close(socket);
}

// What the kernel holds of the API's answers: unsent or unread in its sockets, or unread in its clients'.
size_t kernelBytes() {
  size_t bytes = 0;
  std::ifstream table("/proc/net/tcp");
  std::string line;
  std::getline(table, line);
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    std::string slot, local, remote, state, queues;
    fields >> slot >> local >> remote >> state >> queues;
    const auto portOf = [](const std::string& address) {
      return std::stoi(address.substr(address.find(':') + 1), nullptr, 16);
    };
    if (portOf(local) == port) bytes += std::stoul(queues.substr(0, queues.find(':')), nullptr, 16);
    if (portOf(remote) == port) bytes += std::stoul(queues.substr(queues.find(':') + 1), nullptr, 16);
  }
  return bytes;
}

bool ranges() {
  Asker asker;
  // The smallest window, so that an answer waits for the client.
  deafClients(16, 50, 1, Clock::now() + 8s, [] {});
  return asker.report("16 clients of a many-ranged page with the smallest window, that read nothing");
}

bool unread() {
  size_t most = 0;
  deafClients(500, 20, 4096, Clock::now() + 8s, [&] { most = std::max(most, kernelBytes()); });
  const auto megabytes = most / double(1 << 20);
  fmt::print("500 clients that read nothing: at most {:.1f} MB of answers in the sockets' buffers\n",
             megabytes);
  return megabytes < 100;
}

bool crowd() {
  // Two keyed connections: one that asks every 100 ms, and one that asks every second, and so is silent
  // longer than many of the crowd between.
  struct Keyed {
    int socket = -1;
    std::chrono::milliseconds every;
    Clock::time_point lastAsked{};
    int asked = 0, answered = 0;
  };
  Keyed keyed[] = {{connected(), 100ms}, {connected(), 1000ms}};
  std::deque<int> crowd;
  for (const auto began = Clock::now(); Clock::now() - began < 12s;) {
    for (int n = 0; n < 6; ++n) {
      crowd.push_back(connected());
      if (crowd.size() > 2000) {
        ::close(crowd.front());
        crowd.pop_front();
      }
    }
    for (auto& asker : keyed) {
      if (Clock::now() - asker.lastAsked < asker.every) continue;
      asker.lastAsked = Clock::now();
      ++asker.asked;
      if (sendAll(asker.socket, keyedRequest(false)) && nextStatus(asker.socket) == 200) ++asker.answered;
    }
    std::this_thread::sleep_for(10ms);
  }
  for (const int socket : crowd) ::close(socket);
  bool kept = true;
  for (const auto& asker : keyed) {
    ::close(asker.socket);
    fmt::print(
        "600 silent connections a second for 12 s: {} of {} keyed requests every {} ms on one connection "
        "failed\n",
        asker.asked - asker.answered, asker.asked, asker.every.count());
    kept = kept && asker.asked > 0 && asker.answered == asker.asked;
  }
  return kept;
}

bool trickle() {
  const auto head = fmt::format(
      "POST /vexa/user/profile/info HTTP/1.1\r\nHost: {}\r\nX-Vexa-Key: {}\r\nContent-Length: 1000\r\n\r\n",
      host(), key);
  std::vector<int> slow;
  for (int n = 0; n < 8; ++n) {
    slow.push_back(connected());
    sendAll(slow.back(), head);
  }
  Asker asker;
  const auto began = Clock::now();
  std::vector<double> closedAfter(slow.size(), 0);
  for (auto dripped = began; Clock::now() - began < 16s;) {
    if (Clock::now() - dripped >= 4s) {
      dripped = Clock::now();
      for (size_t i = 0; i < slow.size(); ++i) {
        if (!closedAfter[i]) sendAll(slow[i], "{");
      }
    }
    for (size_t i = 0; i < slow.size(); ++i) {
      pollfd closed{slow[i], POLLRDHUP, 0};
      if (!closedAfter[i] && ::poll(&closed, 1, 0) > 0)
        closedAfter[i] = std::chrono::duration<double>(Clock::now() - began).count();
    }
    std::this_thread::sleep_for(100ms);
  }
  for (const int socket : slow) ::close(socket);
  const auto open = std::ranges::count(closedAfter, 0.0);
  fmt::print(
      "8 keyed bodies at a byte every 4 s: {} still open after 16 s, the others closed after {:.1f} s at "
      "most\n",
      open, *std::ranges::max_element(closedAfter));
  return asker.report("beside them") && open == 0;
}

bool framings() {
  const auto post = fmt::format(
      "POST /vexa/user/profile/info HTTP/1.1\r\nHost: {}\r\nX-Vexa-Key: {}\r\nTransfer-Encoding: "
      "chunked\r\n\r\n",
      host(), key);
  const std::pair<std::string_view, std::string> cases[] = {
      {"a chunk size of 0x2", post + "0x2\r\n{}\r\n0\r\n\r\n"},
      {"a chunk size of ' +2'", post + " +2\r\n{}\r\n0\r\n\r\n"},
      {"a chunk size line ending in a bare LF", post + "2\n{}\r\n0\r\n\r\n"},
      {"chunk data longer than its size", post + "1\r\n{}\r\n0\r\n\r\n"},
      {"a keyless request with a bad range",
       fmt::format("GET /samples/photo/1.jpg HTTP/1.1\r\nHost: {}\r\nRange: bytes=abc\r\n\r\n", host())},
  };
  int kept = 0;
  for (const auto& [what, request] : cases) {
    const int socket = connected();
    // A request after it, which must not be read.
    const bool sent = socket >= 0 && sendAll(socket, request + keyedRequest(false));
    const int status = sent ? nextStatus(socket) : 0;
    char byte = 0;
    pollfd readable{socket, POLLIN, 0};
    const bool closed = ::poll(&readable, 1, 3000) > 0 && ::recv(socket, &byte, 1, 0) <= 0;
    ::close(socket);
    const int expected = what.starts_with("a keyless") ? 403 : 400;
    kept += status == expected && closed;
    fmt::print("{}: {} and {}\n", what, status, closed ? "a close" : "no close");
  }
  fmt::print("{} of {} framings refused and closed\n", kept, std::size(cases));
  return kept == std::ssize(cases);
}

bool clips() {
  std::vector<int> asked;
  for (int n = 1; n <= 16; ++n) {
    asked.push_back(connected());
    sendAll(asked.back(), fmt::format("GET /clips/photo-{}.mp4 HTTP/1.1\r\nHost: {}\r\nX-Vexa-Key: {}\r\n"
                                      "Connection: close\r\n\r\n",
                                      n, host(), key));
  }
  Asker asker;
  const auto began = Clock::now();
  // When each came, in seconds; 0 for none.
  std::vector<double> came(asked.size(), 0);
  {
    // Each read as it comes, so that none falls behind.
    std::vector<std::jthread> readers;
    for (size_t n = 0; n < asked.size(); ++n) {
      readers.emplace_back([&, n] {
        if (nextStatus(asked[n], 60'000) == 200)
          came[n] = std::chrono::duration<double>(Clock::now() - began).count();
      });
    }
  }
  for (const int socket : asked) ::close(socket);
  const auto made = std::ssize(came) - std::ranges::count(came, 0.0);
  fmt::print("16 clips still to be made, asked at once: {} made, the last after {:.1f} s\n", made,
             *std::ranges::max_element(came));
  return asker.report("beside them, every 50 ms", 0.5) && made == 16;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    fmt::print(stderr, "usage: vexa-attack ranges|unread|crowd|trickle|framings|clips PORT KEY\n");
    return 2;
  }
  port = std::stoi(argv[2]);
  key = argv[3];
  const std::string attack = argv[1];
  const bool kept = attack == "ranges"     ? ranges()
                    : attack == "unread"   ? unread()
                    : attack == "crowd"    ? crowd()
                    : attack == "trickle"  ? trickle()
                    : attack == "framings" ? framings()
                    : attack == "clips"    ? clips()
                                           : false;
  return kept ? 0 : 1;
}
