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
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port())};
    ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    std::string answer;
    bool closed = false;
    if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::send(socket, text.data(), text.size(), MSG_NOSIGNAL) == ssize_t(text.size())) {
      pollfd readable{socket, POLLIN, 0};
      char buffer[4096];
      while (!closed && ::poll(&readable, 1, kPatienceMs) > 0) {
        const auto received = ::recv(socket, buffer, sizeof buffer, 0);
        if (received > 0) answer.append(buffer, received);
        // A server that closes with a body unread resets the connection.
        closed = received == 0 || (received < 0 && errno == ECONNRESET);
      }
    }
    ::close(socket);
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
  }
  // With the key, the server waits for the body.
  EXPECT_EQ(upload(fmt::format("X-Vexa-Key: {}\r\n", key())), "");
}

}  // namespace
}  // namespace vexa::localapi
