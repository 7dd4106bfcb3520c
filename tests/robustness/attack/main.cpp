// What a local program without the key, or with it and ill will, can try on the app's local API, each
// measured against what the API must keep. It prints what it saw, and fails when the API did not keep it.
//
//   vexa-attack ranges|unread|crowd|trickle|framings|burst|capped|hungry|tails|protocol|heads|form|clips PORT
//   KEY
//
// It reaches only the loopback address, and every attack ends within 20 seconds, but for the slow readers of
// "tails", which take about 30, and the clips, which wait up to a minute for the app to make them.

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

// How much slower the address sanitizer makes the app, for bounds of time.
#ifdef __SANITIZE_ADDRESS__
constexpr double kSlower = 8;
#else
constexpr double kSlower = 1;
#endif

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

  // Stops, and says what was seen; true when every request was answered within `bound` seconds.
  bool report(std::string_view beside, double bound = 1) {
    done = true;
    thread.join();
    const auto most = waits.empty() ? 0 : *std::ranges::max_element(waits);
    fmt::print("{}: the slowest of {} keyed requests took {:.3f} s; {} failed\n", beside, waits.size(), most,
               failures);
    return !waits.empty() && most < bound && failures == 0;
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

bool burst() {
  int unanswered = 0;
  constexpr int kRounds = 10;
  for (int round = 0; round < kRounds; ++round) {
    std::vector<int> silent;
    for (int n = 0; n < 600; ++n) silent.push_back(connected());
    const int keyed = connected();
    const bool sent = keyed >= 0 && sendAll(keyed, keyedRequest(true));
    for (int n = 0; n < 600; ++n) silent.push_back(connected());
    unanswered += !sent || nextStatus(keyed) != 200;
    ::close(keyed);
    for (const int socket : silent) ::close(socket);
    std::this_thread::sleep_for(200ms);
  }
  fmt::print(
      "{} rounds of 600 silent connections, a new keyed request, 600 more: {} keyed requests unanswered\n",
      kRounds, unanswered);
  return unanswered == 0;
}

// For an app that keeps 16 connections: 15 keyed ones in hand, each waiting for its body, and a new one.
bool capped() {
  const auto head = fmt::format(
      "POST /vexa/user/profile/info HTTP/1.1\r\nHost: {}\r\nX-Vexa-Key: {}\r\nContent-Length: 1000\r\n\r\n",
      host(), key);
  std::vector<int> held;
  for (int n = 0; n < 15; ++n) {
    held.push_back(connected());
    sendAll(held.back(), head);
  }
  std::this_thread::sleep_for(300ms);
  const int fresh = connected();
  const int status = fresh >= 0 && sendAll(fresh, keyedRequest(true)) ? nextStatus(fresh) : 0;
  ::close(fresh);
  for (const int socket : held) ::close(socket);
  fmt::print("beside 15 keyed requests in hand, of 16 connections kept: a new keyed one got {}\n", status);
  return status == 200;
}

// The connections of the API's port in CLOSE-WAIT: closed by their peer, and not by the API.
int closeWaiting() {
  int count = 0;
  std::ifstream table("/proc/net/tcp");
  std::string line;
  std::getline(table, line);
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    std::string slot, local, remote, state;
    fields >> slot >> local >> remote >> state;
    count += std::stoi(local.substr(local.find(':') + 1), nullptr, 16) == port && state == "08";
  }
  return count;
}

// For an app that has less memory than 30 forms of 15 MB, each of 300,000 parts, take.
bool hungry() {
  constexpr int kBodies = 30;
  std::string form;
  const std::string part = "--b\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\nx\r\n";
  while (form.size() + part.size() < 15 << 20) form += part;
  form += "--b--\r\n";
  const auto request = fmt::format(
      "POST /vexa/user/profile/info HTTP/1.1\r\nHost: {}\r\nX-Vexa-Key: {}\r\nContent-Type: "
      "multipart/form-data; boundary=b\r\nContent-Length: {}\r\n\r\n{}",
      host(), key, form.size(), form);
  {
    std::vector<std::jthread> senders;
    for (int n = 0; n < kBodies; ++n) {
      senders.emplace_back([&] {
        const int socket = connected();
        const timeval moment{.tv_sec = 5, .tv_usec = 0};
        ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &moment, sizeof moment);
        sendAll(socket, request);
        std::this_thread::sleep_for(2s);
        ::close(socket);
      });
    }
  }
  // Once what was in hand is done, within a few seconds.
  int status = 0;
  for (const auto asked = Clock::now(); status != 200 && Clock::now() - asked < 12s;) {
    const int socket = connected();
    status = socket >= 0 && sendAll(socket, keyedRequest(true)) ? nextStatus(socket) : 0;
    ::close(socket);
  }
  std::this_thread::sleep_for(10s);
  const int waiting = closeWaiting();
  fmt::print(
      "after {} keyed forms of 15 MB that the app has no memory for: a keyed request got {}; {} sockets "
      "in CLOSE-WAIT 10 s later\n",
      kBodies, status, waiting);
  return status == 200 && waiting == 0;
}

// The bytes of the body of the answer to `request` that come on a new connection read at `rate` bytes a
// second (0 for full speed), until the body is whole or the connection ends; after a half-close when
// `halfClose`.
size_t bodyRead(const std::string& request, size_t rate, bool halfClose) {
  const int socket = connected();
  if (socket < 0 || !sendAll(socket, request)) return 0;
  if (halfClose) ::shutdown(socket, SHUT_WR);
  std::string answer;
  std::vector<char> buffer(1 << 20);
  size_t whole = SIZE_MAX, headEnd = 0;
  pollfd readable{socket, POLLIN, 0};
  while (answer.size() < whole && ::poll(&readable, 1, 8000) > 0) {
    const auto received = ::recv(socket, buffer.data(), rate ? rate / 10 : buffer.size(), 0);
    if (received <= 0) break;
    answer.append(buffer.data(), received);
    if (const auto end = answer.find("\r\n\r\n"); whole == SIZE_MAX && end != std::string::npos) {
      headEnd = end + 4;
      const auto length = answer.find("Content-Length: ");
      whole = length < end ? headEnd + std::stoul(answer.substr(length + 16)) : headEnd;
    }
    if (rate) std::this_thread::sleep_for(100ms);
  }
  ::close(socket);
  return answer.size() - std::min(answer.size(), headEnd);
}

bool tails() {
  const auto clip =
      fmt::format("GET /clips/avatar_sample.mp4 HTTP/1.1\r\nHost: {}\r\nX-Vexa-Key: {}\r\n\r\n", host(), key);
  // Made first.
  const auto size = bodyRead(clip, 0, false);
  struct Reader {
    size_t rate;
    bool halfClose;
    size_t got = 0;
  };
  Reader readers[] = {{20'000, false}, {40'000, false}, {60'000, false}, {0, true}};
  {
    std::vector<std::jthread> reading;
    for (auto& reader : readers)
      reading.emplace_back([&] { reader.got = bodyRead(clip, reader.rate, reader.halfClose); });
  }
  bool whole = size > 0;
  for (const auto& reader : readers) {
    fmt::print("a keyed clip of {} bytes, read {}: {} bytes\n", size,
               reader.halfClose ? "after a half-close" : fmt::format("at {} KB/s", reader.rate / 1000),
               reader.got);
    whole = whole && reader.got == size;
  }
  return whole;
}

// The whole answer to `request` on a connection of its own, as far as it comes within 3 s.
std::string answerTo(const std::string& request) {
  const int socket = connected();
  std::string answer;
  if (socket >= 0 && sendAll(socket, request)) {
    char buffer[16 << 10];
    pollfd readable{socket, POLLIN, 0};
    for (ssize_t received = 1; received > 0 && ::poll(&readable, 1, 3000) > 0;) {
      received = ::recv(socket, buffer, sizeof buffer, 0);
      if (received > 0) answer.append(buffer, received);
    }
  }
  ::close(socket);
  return answer;
}

bool protocol() {
  const auto keyed = fmt::format("Host: {}\r\nX-Vexa-Key: {}\r\n", host(), key);
  const auto post = [&](std::string_view target, std::string_view more) {
    return fmt::format("POST {} HTTP/1.1\r\n{}{}Content-Length: 2\r\nConnection: close\r\n\r\n{{}}", target,
                       keyed, more);
  };
  const std::pair<std::string_view, std::string> refused[] = {
      {"two Hosts", post("/vexa/user/profile/info", "Host: 127.0.0.1:1\r\n")},
      {"Content-Length: 2, 2",
       fmt::format(
           "POST /vexa/user/profile/info HTTP/1.1\r\n{}Content-Length: 2, 2\r\nConnection: close\r\n\r\n{{}}",
           keyed)},
      {"OPTIONS *", fmt::format("OPTIONS * HTTP/1.1\r\n{}Connection: close\r\n\r\n", keyed)},
      {"CONNECT", fmt::format("CONNECT 127.0.0.1:443 HTTP/1.1\r\n{}Connection: close\r\n\r\n", keyed)},
      {"an authority as the target",
       fmt::format("GET 127.0.0.1:443 HTTP/1.1\r\n{}Connection: close\r\n\r\n", keyed)},
      {"an absolute target", post(fmt::format("http://{}/vexa/user/profile/info", host()), "")},
      {"an absolute target of a web page",
       fmt::format("GET http://{}/web/help.html HTTP/1.1\r\nHost: {}\r\nConnection: close\r\n\r\n", host(),
                   host())},
  };
  int kept = 0;
  for (const auto& [what, request] : refused) {
    const auto answer = answerTo(request);
    const bool right = answer.starts_with("HTTP/1.1 400 ");
    kept += right;
    fmt::print("{}: {}\n", what, answer.substr(0, answer.find("\r\n")));
  }
  // The server sends no validator, so that none that a client names can match.
  const auto whole =
      answerTo(fmt::format("GET /web/help.html HTTP/1.1\r\nHost: {}\r\nConnection: close\r\n\r\n", host()));
  const auto ranged = answerTo(fmt::format(
      "GET /web/help.html HTTP/1.1\r\nHost: {}\r\nRange: bytes=0-0\r\nIf-Range: \"nope\"\r\nConnection: "
      "close\r\n\r\n",
      host()));
  const auto bodyOf = [](const std::string& answer) { return answer.substr(answer.find("\r\n\r\n") + 4); };
  const bool wholeKept =
      ranged.starts_with("HTTP/1.1 200 ") && !whole.empty() && bodyOf(ranged) == bodyOf(whole);
  kept += wholeKept;
  fmt::print("a Range with an If-Range: {}, {} bytes of {}\n", ranged.substr(0, ranged.find("\r\n")),
             bodyOf(ranged).size(), bodyOf(whole).size());
  fmt::print("{} of {} kept to the protocol\n", kept, std::size(refused) + 1);
  return kept == std::ssize(refused) + 1;
}

bool heads() {
  // A head of 6,500 short fields, just within the bound, which the gate refuses.
  auto head = fmt::format("GET /samples/photo/1.jpg HTTP/1.1\r\nHost: {}\r\n", host());
  while (head.size() < (32 << 10) - 8) head += "a: b\r\n";
  head += "\r\n";
  std::atomic<bool> done = false;
  {
    std::vector<std::jthread> senders;
    for (int n = 0; n < 256; ++n) {
      senders.emplace_back([&] {
        while (!done) {
          const int socket = connected();
          if (socket >= 0 && sendAll(socket, head)) nextStatus(socket);
          ::close(socket);
        }
      });
    }
    std::this_thread::sleep_for(500ms);
    Asker asker;
    std::this_thread::sleep_for(4s);
    const bool kept = asker.report("256 keyless senders of heads of 6,500 fields", 0.15 * kSlower);
    done = true;
    return kept;
  }
}

bool form() {
  std::string parts;
  for (int n = 0; n < 300'000; ++n) parts += "--b\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\nx\r\n";
  parts += "--b--\r\n";
  const auto request = fmt::format(
      "POST /vexa/user/profile/info HTTP/1.1\r\nHost: {}\r\nX-Vexa-Key: {}\r\nContent-Type: "
      "multipart/form-data; boundary=b\r\nContent-Length: {}\r\n\r\n{}",
      host(), key, parts.size(), parts);
  std::atomic<bool> done = false;
  int forms = 0;
  std::jthread sender([&] {
    const int socket = connected();
    while (!done && sendAll(socket, request) && nextStatus(socket) != 0) ++forms;
    ::close(socket);
  });
  std::this_thread::sleep_for(500ms);
  Asker asker;
  std::this_thread::sleep_for(8s);
  const bool kept = asker.report("beside keyed forms of 300,000 parts", 0.05 * kSlower);
  done = true;
  sender.join();
  fmt::print("{} forms were answered\n", forms);
  return kept && forms > 0;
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
  return asker.report("beside them, every 50 ms", 0.5 * kSlower) && made == 16;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    fmt::print(
        stderr,
        "usage: vexa-attack ranges|unread|crowd|trickle|framings|burst|capped|hungry|tails|protocol|heads|"
        "form|clips PORT KEY\n");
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
                    : attack == "burst"    ? burst()
                    : attack == "capped"   ? capped()
                    : attack == "hungry"   ? hungry()
                    : attack == "tails"    ? tails()
                    : attack == "protocol" ? protocol()
                    : attack == "heads"    ? heads()
                    : attack == "form"     ? form()
                    : attack == "clips"    ? clips()
                                           : false;
  return kept ? 0 : 1;
}
