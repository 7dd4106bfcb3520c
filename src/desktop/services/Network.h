#pragma once

#include <QByteArray>
#include <QUrl>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QNetworkAccessManager;

namespace vexa::desktop {

class Background;

// Exchanges over http(s), with their redirects followed. Each completes exactly once, as a delivery of the
// background, unless the network is destroyed first.
class Network {
 public:
  struct Request {
    QUrl url;
    // With a type it is a POST, without one a GET.
    QByteArray contentType;
    QByteArray body;
    // Gives the Authorization header for an address, or nothing. It is asked again at every redirect.
    std::function<QByteArray(const QUrl&)> authorize;
  };

  struct Response {
    int status = 0;
    QByteArray body;

    bool ok() const { return status / 100 == 2; }
  };

  // Gets nothing when there was no connection, too long a silence, or only a part of the answer.
  using Completion = std::function<void(const std::optional<Response>&)>;

  explicit Network(Background& background, std::chrono::milliseconds patience = std::chrono::seconds(15));
  ~Network();

  void send(Request request, Completion done);
  // These headers go with every request to that origin, also after a redirect, and to no other.
  void addHeaders(const QUrl& origin, const std::map<std::string, std::string>& headers);

 private:
  using Ending = std::function<void(std::optional<Response>)>;
  void exchange(Request request, int redirectsLeft, Ending end);

  Background& background_;
  std::chrono::milliseconds patience_;
  std::vector<std::pair<QUrl, std::vector<std::pair<QByteArray, QByteArray>>>> headers_;
  // Made at the first request, which the first frame need not wait for.
  std::unique_ptr<QNetworkAccessManager> manager_;
};

// Whether the scheme, the host and the port are the same.
bool sameOrigin(const QUrl& a, const QUrl& b);

}  // namespace vexa::desktop
