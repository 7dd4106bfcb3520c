#pragma once

#include "desktop/services/Network.h"
#include "host/services/Http.h"

namespace vexa {
class Session;
}

namespace vexa::desktop {

class AppFiles;

// The pages' HTTP over the real network. The session id goes to the trusted hosts and nowhere else.
class WebHttp : public Http {
 public:
  WebHttp(Background& background, Network& network, const AppFiles& files, const Session& session,
          const std::vector<std::string>& trustedHosts);

  void post(const std::string& url, const Value& parameters, HttpCompletion done) override;
  void upload(const std::string& url, const Map& fields, const std::vector<UploadFile>& files,
              HttpCompletion done) override;
  void download(const std::string& url, const std::string& path, std::function<void(bool ok)> done) override;

 private:
  void send(const std::string& url, QByteArray contentType, const std::string& body, HttpCompletion done);

  Background& background_;
  Network& network_;
  const AppFiles& files_;
  const Session& session_;
  QList<QUrl> trusted_;
};

}  // namespace vexa::desktop
