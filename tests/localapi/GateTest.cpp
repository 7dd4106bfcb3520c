#include <atomic>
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

  // A socket of its own, connected to the server; -1 when that fails.
  int connected() const {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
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

TEST_F(Gate, SlowHeadsTakeNoThreadAndAreClosedInTime) {
  using Clock = std::chrono::steady_clock;
  constexpr int kSlowHeads = 8;
  // More than a buffer of header lines, and then a byte at a time, which never end the head.
  auto lines = fmt::format("GET /web/help.html HTTP/1.1\r\nHost: {}\r\n", host());
  while (lines.size() < 17 << 10) lines += "X-Filler: 0123456789abcdef\r\n";

  struct Slow {
    int socket = -1;
    std::string answer;
    Clock::duration open{};
  };
  std::vector<Slow> slow(kSlowHeads);
  const auto opened = Clock::now();
  for (auto& head : slow) {
    head.socket = connected();
    ASSERT_EQ(::send(head.socket, lines.data(), lines.size(), MSG_NOSIGNAL), ssize_t(lines.size()));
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

  // A byte every second on each head that is still open, until all are closed or 12 s have gone.
  auto dripped = opened;
  for (int open = kSlowHeads; open > 0 && Clock::now() - opened < std::chrono::seconds(12);) {
    std::vector<pollfd> watched;
    for (const auto& head : slow)
      watched.push_back({head.socket, static_cast<short>(head.open.count() ? 0 : POLLIN), 0});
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
      for (const auto& head : slow) {
        if (!head.open.count()) ::send(head.socket, "X", 1, MSG_NOSIGNAL);
      }
    }
  }
  done = true;
  asker.join();

  for (const auto& head : slow) {
    ::close(head.socket);
    EXPECT_GT(head.open.count(), 0) << "a slow head is still open after 12 s";
    EXPECT_LT(head.open, std::chrono::seconds(10));
    EXPECT_THAT(head.answer, StartsWith("HTTP/1.1 408 "));
  }
  ASSERT_FALSE(waits.empty());
  EXPECT_LT(std::ranges::max(waits), 1.0) << waits.size() << " requests beside the slow heads";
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

TEST_F(Gate, HugeHeadsAreRefusedWithoutBeingKept) {
  constexpr int kHugeHeads = 8;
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
  EXPECT_LT(grown, 100u) << "MB";
  EXPECT_EQ(known().code("user/profile/info"), 0);
}

}  // namespace
}  // namespace vexa::localapi
