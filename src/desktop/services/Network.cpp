/*
 * Sends a request and follows its redirects by hand, so that credentials and added headers are
 * chosen afresh for each address. send wraps the completion so that it runs through the
 * background; exchange then calls itself with the redirected request until there is an answer or a
 * reason to give up. A failure comes out as an empty optional, while an HTTP error status still
 * counts as an answer.
 */
#include "desktop/services/Network.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "desktop/services/Background.h"

namespace vexa::desktop {
namespace {

constexpr int kMostRedirects = 5;
constexpr qint64 kLargestBody = 128 << 20;

bool isSecure(const QUrl& url) {
  return url.scheme() == u"https";
}

bool isWeb(const QUrl& url) {
  return url.isValid() && (isSecure(url) || url.scheme() == u"http") && !url.host().isEmpty();
}

int statusOf(const QNetworkReply& reply) {
  return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// The errors from ContentAccessDenied on only restate the status of an answer that did arrive.
bool arrivedWhole(const QNetworkReply& reply) {
  // Status 0 means that no HTTP answer began. A 404 passes, as its error lies in the upper range;
  // a timeout or an abort halfway through the body does not.
  return statusOf(reply) != 0 &&
         (reply.error() == QNetworkReply::NoError || reply.error() >= QNetworkReply::ContentAccessDenied);
}

// Only 307 and 308 ask for the same request again; the other redirects ask for a GET.
Network::Request redirected(Network::Request request, int status, const QUrl& target) {
  request.url = request.url.resolved(target);
  // The emptied type is what makes exchange choose a GET, so a POST answered with 302 goes on
  // without its body.
  if (status < 307) request.contentType = request.body = {};
  return request;
}

}  // namespace

Network::Network(Background& background, std::chrono::milliseconds patience)
    : background_(background), patience_(patience) {}

Network::~Network() {
  if (!manager_) return;
  // Destroying the manager deletes its replies; a reply that signalled during that would run a
  // handler that uses this object.
  for (auto* reply : manager_->findChildren<QNetworkReply*>()) reply->disconnect(manager_.get());
}

void Network::send(Request request, Completion done) {
  exchange(std::move(request), kMostRedirects,
           [arrive = background_.expect(), done = std::move(done)](std::optional<Response> response) {
             arrive([done, response = std::move(response)] { done(response); });
           });
}

void Network::exchange(Request request, int redirectsLeft, Ending end) {
  if (!isWeb(request.url)) return end(std::nullopt);
  if (!manager_) manager_ = std::make_unique<QNetworkAccessManager>();

  QNetworkRequest head(request.url);
  head.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  head.setTransferTimeout(static_cast<int>(patience_.count()));
  if (const auto credentials = request.authorize ? request.authorize(request.url) : "";
      !credentials.isEmpty()) {
    head.setRawHeader("Authorization", credentials);
  }
  for (const auto& [origin, headers] : headers_) {
    if (!sameOrigin(origin, request.url)) continue;
    for (const auto& [name, value] : headers) head.setRawHeader(name, value);
  }
  const bool posts = !request.contentType.isEmpty();
  if (posts) head.setRawHeader("Content-Type", request.contentType);
  auto* reply = posts ? manager_->post(head, request.body) : manager_->get(head);

  QObject::connect(reply, &QNetworkReply::downloadProgress, manager_.get(), [reply](qint64 received) {
    // Aborting ends the reply with an error, so the finished handler gives nothing instead of a
    // cut body.
    if (received > kLargestBody) reply->abort();
  });
  QObject::connect(reply, &QNetworkReply::finished, manager_.get(), [=, this] {
    // Disconnected first, so that neither handler runs again for this reply. It is still emitting
    // its signal here, so its deletion has to wait.
    reply->disconnect(manager_.get());
    reply->deleteLater();
    if (!arrivedWhole(*reply)) return end(std::nullopt);

    const auto target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (target.isEmpty()) return end(Response{statusOf(*reply), reply->readAll()});

    auto next = redirected(request, statusOf(*reply), target);
    // Five redirects allow six requests in all. A step from https down to http ends the exchange;
    // one from http up to https is followed.
    if (redirectsLeft == 0 || (isSecure(request.url) && !isSecure(next.url))) return end(std::nullopt);
    exchange(std::move(next), redirectsLeft - 1, end);
  });
}

void Network::addHeaders(const QUrl& origin, const std::map<std::string, std::string>& headers) {
  auto& added = headers_.emplace_back(origin, std::vector<std::pair<QByteArray, QByteArray>>()).second;
  for (const auto& [name, value] : headers)
    added.emplace_back(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
}

bool sameOrigin(const QUrl& a, const QUrl& b) {
  // For https, no port and port 443 are the same origin. The default taken from `a` also serves
  // `b`, because differing schemes have already failed.
  const int usualPort = isSecure(a) ? 443 : 80;
  return a.scheme() == b.scheme() && a.host() == b.host() && a.port(usualPort) == b.port(usualPort);
}

}  // namespace vexa::desktop
