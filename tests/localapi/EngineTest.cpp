#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <unistd.h>

#include "localapi/http/HttpServer.h"

namespace vexa::localapi {
namespace {

using namespace testing;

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

  HttpServer server;
};

TEST_F(GateEngine, AFailureCostsOnlyItsOwnConnection) {
  serve([](const HttpRequest& request) -> HttpResponse {
    if (request.path == "/throws") throw 42;
    // The library refuses a header value this long.
    if (request.path == "/unwritable") return {std::string(70 << 10, 'a'), "", 200};
    return {"text/plain", "fine", 200};
  });
  const auto closing = [&](std::string_view path) {
    return request(path).insert(request(path).find("Content-Length"), "Connection: close\r\n");
  };
  EXPECT_THAT(exchange(closing("/throws")).first, StartsWith("HTTP/1.1 500 "));
  for (int n = 0; n < 20; ++n) {
    const auto [answer, closed] = exchange(request("/unwritable"));
    EXPECT_TRUE(closed) << "a connection whose answer cannot be written is left open";
    EXPECT_EQ(answer, "");
  }
  EXPECT_THAT(exchange(closing("/fine")).first, AllOf(StartsWith("HTTP/1.1 200 "), EndsWith("fine")));
}

}  // namespace
}  // namespace vexa::localapi
