/*
 * Turns the pages' posts, uploads and downloads into requests for the network and its answers into
 * outcomes. post and upload build a body and share send, which adds the session id for trusted
 * origins; download goes to the network directly, without credentials, and writes the answer to a
 * file. Failures found before anything is sent are reported through the background too, so the
 * caller hears of them in the same way as of a network failure.
 */
#include "desktop/services/WebHttp.h"

#include <QMimeDatabase>
#include <QUuid>

#include <fmt/format.h>

#include "desktop/services/AppFiles.h"
#include "desktop/services/Background.h"
#include "desktop/services/Disk.h"
#include "host/services/Session.h"
#include "host/services/Url.h"
#include "host/value/Json.h"

namespace vexa::desktop {
namespace {

QUrl urlOf(const std::string& text) {
  return QUrl(QString::fromStdString(text));
}

// The body of a multipart upload. It is kept as bytes, so that a redirect can send it again.
class Form {
 public:
  void addField(std::string_view name, std::string_view text) { addPart(name, "", text); }

  void addFile(std::string_view name, const std::filesystem::path& path, std::string_view content) {
    // The type is judged by the file's name alone; its content is not looked at.
    const auto type = QMimeDatabase().mimeTypeForFile(path.c_str(), QMimeDatabase::MatchExtension).name();
    addPart(name,
            fmt::format("; filename=\"{}\"\r\nContent-Type: {}", percentEncode(path.filename().string()),
                        type.toStdString()),
            content);
  }

  QByteArray type() const { return QByteArray::fromStdString("multipart/form-data; boundary=" + boundary_); }
  // Each part ends with a line break, so the closing boundary starts a line of its own. It can be
  // called repeatedly, as it leaves the parts unchanged.
  std::string body() const { return fmt::format("{}--{}--\r\n", parts_, boundary_); }

 private:
  void addPart(std::string_view name, std::string_view details, std::string_view content) {
    parts_ += fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"{}\r\n\r\n{}\r\n", boundary_,
                          percentEncode(name), details, content);
  }

  // Random, so that it is not expected to occur in a file's content. type() and body() must come
  // from the same form, or the receiver could not find the parts.
  std::string boundary_ = QUuid::createUuid().toString(QUuid::Id128).toStdString();
  std::string parts_;
};

}  // namespace

WebHttp::WebHttp(Background& background, Network& network, const AppFiles& files, const Session& session,
                 const std::vector<std::string>& trustedHosts)
    : background_(background), network_(network), files_(files), session_(session) {
  // An entry needs its scheme: sameOrigin compares scheme, host and port, so a bare host name
  // would match no web address.
  for (const auto& host : trustedHosts) trusted_.append(urlOf(host));
}

void WebHttp::post(const std::string& url, const Value& parameters, HttpCompletion done) {
  const auto json = toJson(parameters);
  // The body is a JSON object in every case: parameters that give a list, such as [1], are sent as
  // {}.
  send(url, "application/json", json.starts_with('{') ? json : "{}", std::move(done));
}

void WebHttp::upload(const std::string& url, const Map& fields, const std::vector<UploadFile>& files,
                     HttpCompletion done) {
  Form form;
  for (const auto& [name, value] : fields) form.addField(name, value.toText(toJson(value)));
  for (const auto& file : files) {
    // One file that is not media or cannot be read ends the whole upload, before anything is sent.
    const auto content = files_.isMedia(file.path) ? readFile(file.path) : std::nullopt;
    if (!content) return background_.post([done] { done(HttpOutcome::noConnection()); });
    form.addFile(file.field, file.path, *content);
  }
  send(url, form.type(), form.body(), std::move(done));
}

void WebHttp::download(const std::string& url, const std::string& path, std::function<void(bool)> done) {
  const auto file = files_.confine(path);
  if (!file) return background_.post([done] { done(false); });

  // The handler holds the background and not this object. An answer such as 404 gives false and
  // leaves the file untouched.
  network_.send({.url = urlOf(url)}, [&background = background_, file, done](const auto& response) {
    if (!response || !response->ok()) return done(false);
    background.run([file, body = response->body] { return writeFile(*file, body.toStdString()); }, done);
  });
}

void WebHttp::send(const std::string& url, QByteArray contentType, const std::string& body,
                   HttpCompletion done) {
  // The id comes from a server; a line break in it must not begin another header.
  const auto sessionId = QByteArray::fromStdString(session_.user().sessionId).simplified();
  // Taken once per request, so a redirect still carries the id it began with. When signed out it
  // stays empty, and the network then sets no Authorization header.
  const auto bearer = session_.isSignedIn() ? QByteArray("Bearer " + sessionId) : QByteArray();
  const auto authorize = [trusted = trusted_, bearer](const QUrl& target) {
    const auto isTarget = [&](const QUrl& host) { return sameOrigin(host, target); };
    return std::ranges::any_of(trusted, isTarget) ? bearer : QByteArray();
  };

  network_.send({urlOf(url), std::move(contentType), QByteArray::fromStdString(body), authorize},
                [done = std::move(done)](const auto& response) {
                  // An error status such as 500 goes on as an outcome with its body; only a
                  // missing answer counts as no connection.
                  done(response ? HttpOutcome::of(response->status, response->body.toStdString())
                                : HttpOutcome::noConnection());
                });
}

}  // namespace vexa::desktop
