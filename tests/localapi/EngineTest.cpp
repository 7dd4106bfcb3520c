#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <unistd.h>

#include "localapi/http/HttpServer.h"

namespace vexa::localapi {
namespace {

using namespace testing;
using namespace std::chrono_literals;

// The server alone, with a handler of the test's.
class GateEngine : public Test {
 protected:
  void serve(HttpServer::Handler handler) { server.start(std::move(handler)); }

  int port() const { return std::stoi(server.baseUrl().substr(server.baseUrl().rfind(':') + 1)); }

  int connected() const {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port())};
    ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return socket;
    ::close(socket);
    return -1;
  }

  std::string request(std::string_view path) const {
    return fmt::format(
        "POST {} HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nX-Vexa-Key: {}\r\nContent-Length: 0\r\n\r\n", path, port(),
        server.requestHeaders().at(HttpServer::kKeyHeader));
  }

  // What comes on a connection that sent `text`, until the server closes it or `seconds` pass; and whether
  // it closed.
  std::pair<std::string, bool> exchange(std::string_view text, int seconds = 3) const {
    const int socket = connected();
    ::send(socket, text.data(), text.size(), MSG_NOSIGNAL);
    std::string answer;
    pollfd readable{socket, POLLIN, 0};
    char buffer[4096];
    bool closed = false;
    while (!closed && ::poll(&readable, 1, seconds * 1000) > 0) {
      const auto received = ::recv(socket, buffer, sizeof buffer, 0);
      if (received > 0) answer.append(buffer, received);
      closed = received <= 0;
    }
    ::close(socket);
    return {answer, closed};
  }

  // What comes on `socket` until the server closes it, or within 3 s.
  static std::string answerOn(int socket) {
    std::string answer;
    pollfd readable{socket, POLLIN, 0};
    char buffer[4096];
    for (ssize_t received = 1; received > 0 && ::poll(&readable, 1, 3000) > 0;) {
      received = ::recv(socket, buffer, sizeof buffer, 0);
      if (received > 0) answer.append(buffer, received);
    }
    return answer;
  }

  std::string closing(std::string_view path) const {
    auto text = request(path);
    return text.insert(text.find("Content-Length"), "Connection: close\r\n");
  }

  HttpServer server;
};

TEST_F(GateEngine, AFailureCostsOnlyItsOwnConnection) {
  serve([](const HttpRequest& request) -> HttpResponse {
    if (request.path == "/throws") throw 42;
    // The library refuses a header value this long.
    if (request.path == "/unwritable") return {std::string(70 << 10, 'a'), "", 200};
    return {"text/plain", "fine", 200};
  });
  EXPECT_THAT(exchange(closing("/throws")).first, StartsWith("HTTP/1.1 500 "));
  for (int n = 0; n < 20; ++n) {
    const auto [answer, closed] = exchange(request("/unwritable"));
    EXPECT_TRUE(closed) << "a connection whose answer cannot be written is left open";
    EXPECT_EQ(answer, "");
  }
  EXPECT_THAT(exchange(closing("/fine")).first, AllOf(StartsWith("HTTP/1.1 200 "), EndsWith("fine")));
}

TEST_F(GateEngine, AnAnswerThatComesLaterHoldsNoWorker) {
  std::mutex mutex;
  std::vector<std::function<void(HttpResponse)>> waiting;
  const auto wait = [&](std::function<void(HttpResponse)> respond) {
    const std::lock_guard lock(mutex);
    waiting.push_back(std::move(respond));
  };
  serve([&](const HttpRequest& request) {
    HttpResponse answer{"text/plain", "now", 200};
    if (request.path == "/later") answer.later = wait;
    return answer;
  });
  const auto waited = [&] {
    const std::lock_guard lock(mutex);
    return waiting.size();
  };

  // Twice as many as there are workers.
  std::vector<int> sockets;
  for (int n = 0; n < 16; ++n) {
    sockets.push_back(connected());
    const auto text = closing("/later");
    ::send(sockets.back(), text.data(), text.size(), MSG_NOSIGNAL);
  }
  for (int n = 0; n < 300 && waited() < sockets.size(); ++n) std::this_thread::sleep_for(10ms);
  ASSERT_EQ(waited(), sockets.size());
  EXPECT_THAT(exchange(closing("/now"), 1).first, EndsWith("now"));

  // From another thread, once: a second answer is not taken, and one whose peer has gone costs nothing.
  ::close(sockets.back());
  sockets.pop_back();
  std::thread([&] {
    for (const auto& respond : waiting) {
      respond({"text/plain", "made", 200});
      respond({"text/plain", "again", 200});
    }
  }).join();
  for (const int socket : sockets) {
    EXPECT_THAT(answerOn(socket), AllOf(StartsWith("HTTP/1.1 200 "), EndsWith("made")));
    ::close(socket);
  }
  EXPECT_THAT(exchange(closing("/now")).first, EndsWith("now"));
}

TEST(GateEngineGone, AnAnswerThatComesAfterTheServerDoesNothing) {
  std::function<void(HttpResponse)> kept;
  {
    HttpServer server;
    std::atomic<bool> asked = false;
    server.start([&](const HttpRequest&) {
      HttpResponse answer;
      answer.later = [&](std::function<void(HttpResponse)> respond) {
        kept = std::move(respond);
        asked = true;
      };
      return answer;
    });
    const auto url = server.baseUrl();
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(std::stoi(url.substr(url.rfind(':') + 1)))};
    ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    ASSERT_EQ(::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const auto text =
        fmt::format("POST /a HTTP/1.1\r\nHost: {}\r\nX-Vexa-Key: {}\r\nContent-Length: 0\r\n\r\n",
                    url.substr(7), server.requestHeaders().at(HttpServer::kKeyHeader));
    ::send(socket, text.data(), text.size(), MSG_NOSIGNAL);
    for (int n = 0; n < 300 && !asked; ++n) std::this_thread::sleep_for(10ms);
    ASSERT_TRUE(asked);
    ::close(socket);
  }
  kept({"text/plain", "late", 200});
}

}  // namespace
}  // namespace vexa::localapi
