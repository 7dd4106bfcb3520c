#include <atomic>
#include <deque>
#include <fstream>
#include <sstream>
#include <thread>

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include "ServedWorld.h"
#include "host/value/Json.h"

namespace vexa::localapi {
namespace {

using namespace testing;

// How long a refusal may take; a server that waits for the body answers only after this.
constexpr int kPatienceMs = 2000;

class Gate : public ServedWorld {
 protected:
  int port() const { return std::stoi(api->baseUrl().substr(api->baseUrl().rfind(':') + 1)); }
  std::string host() const { return "127.0.0.1:" + std::to_string(port()); }
  std::string key() const { return api->requestHeaders().at("X-Vexa-Key"); }

  // Sends `text` on a connection of its own, and gives what comes back until the server closes it; empty
  // when it does not within kPatienceMs.
  std::string exchange(const std::string& text) const {
    const int socket = connected();
    const bool sent =
        socket >= 0 && ::send(socket, text.data(), text.size(), MSG_NOSIGNAL) == ssize_t(text.size());
    auto answer = sent ? answerOn(socket) : "";
    ::close(socket);
    return answer;
  }

  // A socket of its own, connected to the server, with a receive window of `window` bytes when it is not 0;
  // -1 when that fails.
  int connected(int window = 0) const {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    if (window) ::setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port())};
    ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return socket;
    ::close(socket);
    return -1;
  }

  // What comes on `socket` until the server closes it; empty when it does not within kPatienceMs.
  static std::string answerOn(int socket) {
    std::string answer;
    bool closed = false;
    pollfd readable{socket, POLLIN, 0};
    char buffer[4096];
    while (!closed && ::poll(&readable, 1, kPatienceMs) > 0) {
      const auto received = ::recv(socket, buffer, sizeof buffer, 0);
      if (received > 0) answer.append(buffer, received);
      // A server that closes with a body unread resets the connection.
      closed = received == 0 || (received < 0 && errno == ECONNRESET);
    }
    return closed ? answer : "";
  }

  // The status of a request after which the server closes the connection.
  int status(const std::string& method, const std::string& path, const std::string& headers,
             const std::string& body = "") const {
    const auto answer =
        exchange(fmt::format("{} {} HTTP/1.1\r\n{}Content-Length: {}\r\nConnection: close\r\n\r\n{}", method,
                             path, headers, body.size(), body));
    return answer.starts_with("HTTP/1.1 ") ? std::stoi(answer.substr(9, 3)) : 0;
  }
};

TEST_F(Gate, AnswersOnlyRequestsWithTheKeyAndItsOwnAddress) {
  const auto oneTap = toJson(Map{{"token", "local-carrier:13800000001"}});
  const auto own = fmt::format("Host: {}\r\nX-Vexa-Key: {}\r\n", host(), key());
  const auto keyless = fmt::format("Host: {}\r\n", host());
  const auto otherKey = std::string(key().size(), 'a');
  const std::tuple<std::string, std::string, std::string, int> cases[] = {
      {"POST", "/vexa/user/login/oneKey", own, 200},
      {"POST", "/vexa/user/login/oneKey", keyless, 403},
      {"POST", "/vexa/user/login/oneKey", fmt::format("Host: {}\r\nX-Vexa-Key: {}\r\n", host(), otherKey),
       403},
      {"POST", "/vexa/user/login/oneKey", fmt::format("Host: {}\r\nX-Vexa-Key: {}0\r\n", host(), key()), 403},
      {"POST", "/vexa/user/login/oneKey", fmt::format("Host: {}\r\nX-Vexa-Key: \r\n", host()), 403},
      // A name that has been rebound to the loopback address, or another port.
      {"POST", "/vexa/user/login/oneKey", fmt::format("Host: vexa.example\r\nX-Vexa-Key: {}\r\n", key()),
       403},
      {"POST", "/vexa/user/login/oneKey",
       fmt::format("Host: localhost:{}\r\nX-Vexa-Key: {}\r\n", port(), key()), 403},
      {"POST", "/vexa/user/login/oneKey", fmt::format("Host: 127.0.0.1:1\r\nX-Vexa-Key: {}\r\n", key()), 403},
      {"POST", "/vexa/user/login/oneKey", fmt::format("X-Vexa-Key: {}\r\n", key()), 403},
      {"GET", "/samples/photo/1.jpg", own, 200},
      {"GET", "/samples/photo/1.jpg", keyless, 403},
      {"GET", "/clips/avatar_sample.mp4", keyless, 403},
      // What a browser opens.
      {"GET", "/web/help.html", keyless, 200},
      {"GET", "/fep/quarn/vexa_app/zq/official_site/privacy.html?_bid=1003651", keyless, 200},
      {"GET", "/web/help.html", "Host: vexa.example\r\n", 403},
      {"POST", "/web/help.html", keyless, 403},
      {"GET", "/web/../samples/photo/1.jpg", keyless, 404},
  };
  for (const auto& [method, path, headers, expected] : cases)
    EXPECT_EQ(status(method, path, headers, method == "POST" ? oneTap : ""), expected)
        << method << " " << path << "\n"
        << headers;

  // The app's own requests go on, and every start has a key of its own.
  EXPECT_EQ(known().profileInfo()["profile"]["name"], "林小满");
  const auto previous = key();
  restart();
  EXPECT_NE(key(), previous);
  EXPECT_EQ(status("POST", "/vexa/user/login/oneKey",
                   fmt::format("Host: {}\r\nX-Vexa-Key: {}\r\n", host(), previous)),
            403);
  EXPECT_EQ(visitor().code("user/login/oneKey", {{"token", "local-carrier:13800000001"}}), 0);
}

TEST_F(Gate, RefusesBeforeTheBodyAndClosesTheConnection) {
  // A request that says a body follows, which never comes.
  const auto upload = [&](std::string_view more) {
    return exchange(
        fmt::format("POST /vexa/upload/avatarImage HTTP/1.1\r\nHost: {}\r\n{}Content-Type: "
                    "multipart/form-data; boundary=x\r\nContent-Length: 10000000\r\n\r\n",
                    host(), more));
  };
  for (const auto* more : {"", "Expect: 100-continue\r\n", "X-Vexa-Key: 0\r\nConnection: keep-alive\r\n"}) {
    const auto answer = upload(more);
    EXPECT_THAT(answer, StartsWith("HTTP/1.1 403")) << more;
    EXPECT_THAT(answer, Not(HasSubstr("100 Continue"))) << more;
    EXPECT_THAT(answer, HasSubstr("Connection: close")) << more;
  }
  // With the key, the server waits for the body.
  EXPECT_EQ(upload(fmt::format("X-Vexa-Key: {}\r\n", key())), "");
}

TEST_F(Gate, SaysContinueOnlyToAClientThatWaitsForIt) {
  const auto oneTap = toJson(Map{{"token", "local-carrier:13800000001"}});
  const auto request = [&](std::string_view version, const std::string& body) {
    return fmt::format(
        "POST /vexa/user/login/oneKey HTTP/{}\r\nHost: {}\r\nX-Vexa-Key: {}\r\nExpect: 100-continue\r\n"
        "Connection: close\r\nContent-Length: {}\r\n\r\n{}",
        version, host(), key(), body.size(), body);
  };
  // A client of HTTP/1.0 knows no interim answer, and one without a body waits for none.
  const std::pair<std::string, std::string_view> cases[] = {
      {request("1.1", oneTap), "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 "},
      {request("1.1", ""), "HTTP/1.1 200 "},
      {request("1.0", oneTap), "HTTP/1.0 200 "},
  };
  for (const auto& [text, expected] : cases) EXPECT_THAT(exchange(text), StartsWith(expected)) << text;
}

// How many answers `text` holds.
size_t answersIn(std::string_view text) {
  size_t count = 0;
  for (auto at = text.find("HTTP/1.1 "); at != std::string_view::npos; at = text.find("HTTP/1.1 ", at + 1))
    ++count;
  return count;
}

TEST_F(Gate, EachBadFramingGetsOneAnswerAndAClose) {
  const auto oneTap = toJson(Map{{"token", "local-carrier:13800000001"}});
  const auto own = fmt::format("Host: {}\r\nX-Vexa-Key: {}\r\n", host(), key());
  const auto post = "POST /vexa/user/login/oneKey HTTP/1.1\r\n" + own;
  const auto sized = fmt::format("Content-Length: {}\r\n", oneTap.size());
  const auto chunked =
      fmt::format("Transfer-Encoding: chunked\r\n\r\n{:x}\r\n{}\r\n0\r\n\r\n", oneTap.size(), oneTap);
  // A request that follows on the same connection, and is answered only after an answer that does not
  // refuse.
  const auto then = post + sized + "Connection: close\r\n\r\n" + oneTap;
  const std::tuple<std::string, std::string_view, size_t> cases[] = {
      {post + sized + "\r\n" + oneTap, "200", 2},
      {post + chunked, "200", 2},
      {post + "Transfer-Encoding: CHUNKED\r\n\r\n" + chunked.substr(chunked.find("\r\n\r\n") + 4), "200", 2},
      // A body that is not read is not read as a request either.
      {"GET /web/help.html HTTP/1.1\r\n" + own + "Content-Length: 5\r\n\r\nGET /", "200", 1},
      {"FOO / HTTP/1.1\r\n" + own + "\r\n", "400", 1},
      {"get / HTTP/1.1\r\n" + own + "\r\n", "400", 1},
      {"GET /web/help.html HTTP/1.1 x\r\n" + own + "\r\n", "400", 1},
      {"GET /web/help.html\r\n" + own + "\r\n", "400", 1},
      {"GET /web/help.html HTTP/1.1\n" + own + "\r\n", "400", 1},
      {post + sized + sized + "\r\n" + oneTap, "400", 1},
      {post + "Content-Length: +" + sized.substr(16) + "\r\n" + oneTap, "400", 1},
      {post + "Content-Length: 1e2\r\n\r\n" + oneTap, "400", 1},
      {post + "Content-Length: \r\n\r\n", "400", 1},
      {post + sized + chunked, "400", 1},
      {post + "Transfer-Encoding: chunked\r\n" + chunked, "400", 1},
      {post + "Transfer-Encoding: gzip, chunked\r\n\r\n" + oneTap, "400", 1},
      {post + "X-Folded: a\r\n b\r\n" + sized + "\r\n" + oneTap, "400", 1},
      {post + "X-Bare: a\nContent-Length: 0\r\n" + sized + "\r\n" + oneTap, "400", 1},
      {post + "No colon\r\n" + sized + "\r\n" + oneTap, "400", 1},
      {post + "Content-Length: 40000000\r\n\r\n" + oneTap, "413", 1},
      {post + "Content-Length: 99999999999999999999999\r\n\r\n" + oneTap, "413", 1},
      {"GET /web/help.html HTTP/1.1\r\nHost: " + host() + "\r\nX-Filler: " + std::string(40 << 10, 'a') +
           "\r\n\r\n",
       "431", 1},
      // The gate's refusal, and the library's of a path too long.
      {fmt::format("POST /vexa/user/login/oneKey HTTP/1.1\r\nHost: {}\r\n{}\r\n{}", host(), sized, oneTap),
       "403", 1},
      {"GET /web/" + std::string(10 << 10, 'a') + ".html HTTP/1.1\r\n" + own + "\r\n", "414", 1},
      // A chunk's size is hex digits alone, and its line and its data end in CRLF.
      {post + "Transfer-Encoding: chunked\r\n\r\n0x2\r\n{}\r\n0\r\n\r\n", "400", 1},
      {post + "Transfer-Encoding: chunked\r\n\r\n +2\r\n{}\r\n0\r\n\r\n", "400", 1},
      {post + "Transfer-Encoding: chunked\r\n\r\n2;x=y\r\n{}\r\n0\r\n\r\n", "400", 1},
      {post + "Transfer-Encoding: chunked\r\n\r\n2\n{}\r\n0\r\n\r\n", "400", 1},
      {post + "Transfer-Encoding: chunked\r\n\r\n2\r\n{}\n0\r\n\r\n", "400", 1},
      {post + fmt::format("Transfer-Encoding: chunked\r\n\r\n{:x}\r\n{}\r\n0\r\n\r\n", oneTap.size() - 2,
                          oneTap),
       "400", 1},
      // The app sends its bodies as they are.
      {post + "Content-Encoding: gzip\r\n" + sized + "\r\n" + oneTap, "415", 1},
      // A range that cannot be served, and the gate before it.
      {"GET /samples/photo/1.jpg HTTP/1.1\r\n" + own + "Range: bytes=999999999-\r\n\r\n", "416", 1},
      {fmt::format("GET /samples/photo/1.jpg HTTP/1.1\r\nHost: {}\r\nRange: bytes=abc\r\n\r\n", host()),
       "403", 1},
      // A form that is not framed as one.
      {post + "Content-Type: multipart/form-data; boundary=x\r\n" + sized + "\r\n" + oneTap, "400", 1},
  };
  for (const auto& [request, status, answers] : cases) {
    const auto answer = exchange(request + then);
    EXPECT_THAT(answer, StartsWith(fmt::format("HTTP/1.1 {} ", status))) << request;
    EXPECT_EQ(answersIn(answer), answers) << request << "\n" << answer;
  }
}

TEST_F(Gate, AChunkedBodyCountsAgainstTheSameBound) {
  const int socket = connected();
  ASSERT_GE(socket, 0);
  const auto head = fmt::format(
      "POST /vexa/user/login/oneKey HTTP/1.1\r\nHost: {}\r\nX-Vexa-Key: {}\r\nTransfer-Encoding: "
      "chunked\r\n\r\n",
      host(), key());
  const auto chunk = fmt::format("{:x}\r\n{}\r\n", 1 << 20, std::string(1 << 20, ' '));
  bool sent = ::send(socket, head.data(), head.size(), MSG_NOSIGNAL) == ssize_t(head.size());
  int megabytes = 0;
  for (; sent && megabytes < 80; ++megabytes)
    sent = ::send(socket, chunk.data(), chunk.size(), MSG_NOSIGNAL) == ssize_t(chunk.size());
  if (sent) ::send(socket, "0\r\n\r\n", 5, MSG_NOSIGNAL);
  const auto answer = answerOn(socket);
  ::close(socket);
  EXPECT_THAT(answer, StartsWith("HTTP/1.1 413 ")) << megabytes << " MB sent";
  EXPECT_LE(megabytes, 40);
}

TEST_F(Gate, SlowRequestsTakeNoThreadAndAreClosedInTime) {
  using Clock = std::chrono::steady_clock;
  constexpr int kEach = 8;
  // More than a buffer of header lines, and then a byte at a time, which never end the head; and a whole
  // head with the key, and then its body a byte at a time, far below the least rate.
  auto lines = fmt::format("GET /web/help.html HTTP/1.1\r\nHost: {}\r\n", host());
  while (lines.size() < 17 << 10) lines += "X-Filler: 0123456789abcdef\r\n";
  const auto body = fmt::format(
      "POST /vexa/user/profile/info HTTP/1.1\r\nHost: {}\r\nX-Vexa-Key: {}\r\nContent-Length: 1000\r\n\r\n",
      host(), key());

  struct Slow {
    int socket = -1;
    // What the server answers before it closes.
    std::string_view expected;
    std::string answer;
    Clock::duration open{};
  };
  std::vector<Slow> slow;
  const auto opened = Clock::now();
  for (int n = 0; n < 2 * kEach; ++n) {
    const auto& start = n % 2 ? body : lines;
    slow.push_back({connected(), n % 2 ? "" : "HTTP/1.1 408 "});
    ASSERT_EQ(::send(slow.back().socket, start.data(), start.size(), MSG_NOSIGNAL), ssize_t(start.size()));
  }

  std::atomic<bool> done = false;
  std::vector<double> waits;
  std::jthread asker([&, me = known()] {
    while (!done) {
      const auto asked = Clock::now();
      EXPECT_EQ(me.code("user/profile/info"), 0);
      waits.push_back(std::chrono::duration<double>(Clock::now() - asked).count());
    }
  });

  // A byte every second on each request that is still open, until all are closed or 12 s have gone.
  auto dripped = opened;
  for (int open = slow.size(); open > 0 && Clock::now() - opened < std::chrono::seconds(12);) {
    std::vector<pollfd> watched;
    for (const auto& request : slow)
      watched.push_back({request.open.count() ? -1 : request.socket, POLLIN, 0});
    ::poll(watched.data(), watched.size(), 1000);
    for (size_t i = 0; i < slow.size(); ++i) {
      if (!watched[i].revents) continue;
      char buffer[1024];
      const auto received = ::recv(slow[i].socket, buffer, sizeof buffer, 0);
      if (received > 0) {
        slow[i].answer.append(buffer, received);
        continue;
      }
      slow[i].open = Clock::now() - opened;
      --open;
    }
    if (Clock::now() - dripped >= std::chrono::seconds(1)) {
      dripped = Clock::now();
      for (const auto& request : slow) {
        if (!request.open.count()) ::send(request.socket, "X", 1, MSG_NOSIGNAL);
      }
    }
  }
  done = true;
  asker.join();

  for (const auto& request : slow) {
    ::close(request.socket);
    EXPECT_GT(request.open.count(), 0) << "a slow request is still open after 12 s";
    EXPECT_LT(request.open, std::chrono::seconds(10));
    // A body that comes too slowly is dropped unanswered.
    if (request.expected.empty()) {
      EXPECT_EQ(request.answer, "");
    } else {
      EXPECT_THAT(request.answer, StartsWith(request.expected));
    }
  }
  ASSERT_FALSE(waits.empty());
  EXPECT_LT(std::ranges::max(waits), 1.0) << waits.size() << " requests beside the slow ones";
}

TEST_F(Gate, ClientsThatReadNoAnswersHoldNoThread) {
  using Clock = std::chrono::steady_clock;
  // Far more answers than the sockets' buffers hold.
  constexpr int kRequests = 20'000;
  const auto page = fmt::format("GET /web/help.html HTTP/1.1\r\nHost: {}\r\n\r\n", host());
  std::string requests;
  for (int n = 0; n < kRequests; ++n) requests += page;

  // Sends all of them, as far as the server takes them until `done`.
  const auto sendAll = [&](int socket, const std::atomic<bool>& done) {
    const timeval moment{.tv_sec = 0, .tv_usec = 100'000};
    ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &moment, sizeof moment);
    for (size_t sent = 0; !done && sent < requests.size();) {
      const auto more = ::send(socket, requests.data() + sent, requests.size() - sent, MSG_NOSIGNAL);
      if (more < 0 && errno != EAGAIN) return;
      sent += std::max<ssize_t>(more, 0);
    }
  };

  // One client reads its answers only after a pause, and gets every one of them.
  size_t patientAnswers = 0;
  std::jthread patient([&] {
    const int socket = connected();
    const std::atomic<bool> never = false;
    std::jthread sender([&] {
      sendAll(socket, never);
      ::shutdown(socket, SHUT_WR);
    });
    std::this_thread::sleep_for(std::chrono::seconds(1));
    patientAnswers = answersIn(answerOn(socket));
    sender.join();
    ::close(socket);
  });

  // Others never read, and connect again once the server has closed them.
  std::atomic<bool> done = false;
  std::vector<std::jthread> deaf;
  for (int n = 0; n < 8; ++n) {
    deaf.emplace_back([&] {
      while (!done) {
        const int socket = connected();
        sendAll(socket, done);
        pollfd closed{socket, POLLRDHUP, 0};
        while (!done && ::poll(&closed, 1, 100) == 0) {
        }
        ::close(socket);
      }
    });
  }

  std::vector<double> waits;
  const auto me = known();
  for (const auto began = Clock::now(); Clock::now() - began < std::chrono::seconds(7);) {
    const auto asked = Clock::now();
    EXPECT_EQ(me.code("user/profile/info"), 0);
    waits.push_back(std::chrono::duration<double>(Clock::now() - asked).count());
  }
  done = true;
  deaf.clear();
  patient.join();
  EXPECT_LT(std::ranges::max(waits), 1.0) << waits.size() << " requests beside the clients that read nothing";
  EXPECT_EQ(patientAnswers, size_t{kRequests});
}

// What the kernel holds of what the sockets of that local port sent, that their peers have not read: the
// server's, and those that it has closed with what they had not sent.
size_t unreadOfPort(int port) {
  std::ifstream table("/proc/net/tcp");
  std::string line;
  std::getline(table, line);
  size_t bytes = 0;
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    std::string slot, local, remote, state, queues;
    fields >> slot >> local >> remote >> state >> queues;
    if (std::stoi(local.substr(local.find(':') + 1), nullptr, 16) == port)
      bytes += std::stoul(queues.substr(0, queues.find(':')), nullptr, 16);
  }
  return bytes;
}

TEST_F(Gate, AnswersThatAreNotReadHoldNoThreadAndAreDropped) {
  using Clock = std::chrono::steady_clock;
  constexpr int kClients = 100;
  const auto page = visitor().get("/web/agreement.html").body;
  ASSERT_FALSE(page.empty());
  // Thousands of ranges, each of the whole page.
  std::string ranges = "bytes=0-";
  while (ranges.size() < 8000) ranges += ",0-";
  const auto request =
      fmt::format("GET /web/agreement.html HTTP/1.1\r\nHost: {}\r\nRange: {}\r\n\r\n", host(), ranges);
  // Which is answered with the page, once.
  const auto answer = exchange(request.substr(0, request.size() - 2) + "Connection: close\r\n\r\n");
  EXPECT_THAT(answer, StartsWith("HTTP/1.1 200 "));
  EXPECT_LE(answer.size(), page.size() + 1000);

  // Clients that ask it again and again and read nothing, with a small window.
  std::string requests;
  for (int n = 0; n < 20; ++n) requests += request;
  std::vector<int> deaf;
  for (int n = 0; n < kClients; ++n) {
    const int socket = connected(4096);
    ASSERT_GE(socket, 0);
    ::send(socket, requests.data(), requests.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    deaf.push_back(socket);
  }

  std::vector<double> waits;
  size_t held = 0;
  const auto me = known();
  for (const auto began = Clock::now(); Clock::now() - began < std::chrono::seconds(3);) {
    const auto asked = Clock::now();
    EXPECT_EQ(me.code("user/profile/info"), 0);
    waits.push_back(std::chrono::duration<double>(Clock::now() - asked).count());
    held = std::max(held, unreadOfPort(port()));
  }
  EXPECT_LT(std::ranges::max(waits), 1.0) << waits.size() << " requests beside the clients that read nothing";
  EXPECT_GT(held, 0u);
  EXPECT_LT(held, size_t{kClients} * (page.size() + (64 << 10)))
      << "bytes in the kernel, of pages of " << page.size();

  // Once they are let go, what they did not read is dropped.
  for (int n = 0; n < 80 && unreadOfPort(port()) > 0; ++n)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(unreadOfPort(port()), 0u) << "bytes in the kernel, 11 s after";
  for (const int socket : deaf) ::close(socket);
}

// The status of the next answer on a connection that stays open; 0 when none comes whole within kPatienceMs.
int nextStatus(int socket) {
  std::string answer;
  pollfd readable{socket, POLLIN, 0};
  char buffer[4096];
  while (::poll(&readable, 1, kPatienceMs) > 0) {
    const auto received = ::recv(socket, buffer, sizeof buffer, 0);
    if (received <= 0) return 0;
    answer.append(buffer, received);
    const auto end = answer.find("\r\n\r\n");
    const auto length = answer.find("Content-Length: ");
    if (end == std::string::npos || length == std::string::npos) continue;
    if (answer.size() >= end + 4 + std::stoul(answer.substr(length + 16)))
      return std::stoi(answer.substr(9, 3));
  }
  return 0;
}

TEST_F(Gate, ACrowdWithoutTheKeyLetsNoKeyedOneGo) {
  using Clock = std::chrono::steady_clock;
  constexpr size_t kMostOpen = 2500;
  const auto session = api->openSession("10001");
  const auto ask = fmt::format(
      "POST /vexa/user/profile/info HTTP/1.1\r\nHost: {}\r\nX-Vexa-Key: {}\r\nAuthorization: "
      "Bearer {}\r\nContent-Length: 2\r\n\r\n{{}}",
      host(), key(), session);
  const int keyed = connected();
  ASSERT_GE(keyed, 0);
  // Pages that two in three of the crowd ask for and do not read, with a small window, so that their answers
  // keep them in hand; the others are silent.
  std::string pages;
  for (int n = 0; n < 200; ++n)
    pages += fmt::format("GET /web/help.html HTTP/1.1\r\nHost: {}\r\n\r\n", host());

  // About a thousand connections a second, more than the server keeps, while the keyed connection asks now
  // and then, and is silent longer than any of them between, and a new keyed connection asks each time. Now
  // and then a burst of the crowd comes just after the new one's request, before the server has read it.
  std::deque<int> crowd;
  int asked = 0, answered = 0;
  const auto join = [&](int count, bool asking) {
    for (int n = 0; n < count; ++n) {
      crowd.push_back(connected(4096));
      if (asking && n % 3) ::send(crowd.back(), pages.data(), pages.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
      if (crowd.size() > kMostOpen) {
        ::close(crowd.front());
        crowd.pop_front();
      }
    }
  };
  const auto answers = [&](int socket, int burst) {
    ++asked;
    const bool sent = ::send(socket, ask.data(), ask.size(), MSG_NOSIGNAL) == ssize_t(ask.size());
    join(burst, false);
    if (sent && nextStatus(socket) == 200) ++answered;
  };
  auto lastAsked = Clock::time_point();
  for (const auto began = Clock::now(); Clock::now() - began < std::chrono::seconds(5);) {
    join(20, true);
    const bool bursting = Clock::now() - lastAsked >= std::chrono::milliseconds(800);
    if (bursting) {
      lastAsked = Clock::now();
      answers(keyed, 0);
    }
    const int fresh = connected();
    answers(fresh, bursting ? 600 : 0);
    ::close(fresh);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  for (const int socket : crowd) ::close(socket);
  ::close(keyed);
  EXPECT_EQ(answered, asked);
}

TEST_F(Gate, HugeHeadsAreRefusedWithoutBeingKept) {
  constexpr int kHugeHeads = 8;
  // In MB: less than one huge head, and than a tenth of the many-lined ones; the address sanitizer keeps
  // freed memory for a while.
#ifdef __SANITIZE_ADDRESS__
  constexpr size_t kGrowth = 100, kLinedGrowth = 60;
#else
  constexpr size_t kGrowth = 16, kLinedGrowth = 16;
#endif
  auto head = fmt::format("GET /web/help.html HTTP/1.1\r\nHost: {}\r\n", host());
  while (head.size() < 24 << 20) head += "X-Filler: 0123456789abcdef\r\n";
  head += "\r\n";

  const auto before = memoryHeld();
  std::vector<std::string> answers(kHugeHeads);
  {
    std::vector<std::jthread> senders;
    for (auto& answer : answers) {
      senders.emplace_back([&] {
        const int socket = connected();
        // The server stops reading early, and then this fails.
        [[maybe_unused]] const auto sent = ::send(socket, head.data(), head.size(), MSG_NOSIGNAL);
        answer = answerOn(socket);
        ::close(socket);
      });
    }
  }
  const auto grown = (memoryHeld() - std::min(before, memoryHeld())) >> 20;
  for (const auto& answer : answers) EXPECT_THAT(answer, StartsWith("HTTP/1.1 431 "));
  EXPECT_LT(grown, kGrowth) << "MB";

  // Heads within the bound, of thousands of lines each, refused by the gate, whose connections stay open.
  constexpr int kManyLined = 300;
  auto lines = fmt::format("GET /samples/photo/1.jpg HTTP/1.1\r\nHost: {}\r\n", host());
  while (lines.size() < 31 << 10) lines += "a:\r\n";
  lines += "\r\n";
  const auto held = memoryHeld();
  std::vector<int> open;
  for (int n = 0; n < kManyLined; ++n) {
    open.push_back(connected());
    ::send(open.back(), lines.data(), lines.size(), MSG_NOSIGNAL);
  }
  // The last is answered once all before it have been, which may take a while in a slow build.
  int status = 0;
  for (int n = 0; n < 5 && status == 0; ++n) status = nextStatus(open.back());
  EXPECT_EQ(status, 403);
  EXPECT_LT((memoryHeld() - std::min(held, memoryHeld())) >> 20, kLinedGrowth) << "MB";
  for (const int socket : open) ::close(socket);
  EXPECT_EQ(known().code("user/profile/info"), 0);
}

}  // namespace
}  // namespace vexa::localapi
