#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace vexa::localapi {

// The app's HTTP API and content host, on a free loopback port, with a small seeded world behind it.
// docs/local-api.md describes that world and the addresses. It answers only the app that started it (see
// HttpServer). A QGuiApplication must outlive the object: pictures are painted on the server's threads.
class LocalApi {
 public:
  struct Options {
    // Holds the database, the uploads and the clips; made when missing.
    std::filesystem::path dataFolder;
    // The host of the page addresses in goto strings.
    std::string pageHost = "https://vexa.example";
    std::string smsCode = "123456";
    // Stands for the arriving message. Called on a server thread.
    std::function<void(std::string phone, std::string code)> onSms;
    // Decides whom the match cards draw.
    uint64_t seed = 0;
    // Where messages go, such as that of a damaged database set aside; standard error when unset. Called on
    // a server thread too.
    std::function<void(std::string_view line)> log;
  };

  // Serving when it returns; throws std::runtime_error when the folder or a port cannot be had.
  explicit LocalApi(Options options);
  // Stops promptly, also with idle connections.
  ~LocalApi();

  // "http://127.0.0.1:PORT": the API base URL, the extension host and the content host alike.
  std::string baseUrl() const;
  // Whether the world was seeded at this start: then no session from before is open in it.
  bool isNewWorld() const;
  // The headers that every request needs, but for the web pages, which a browser may open: the key of this
  // start. It is never written anywhere.
  std::map<std::string, std::string> requestHeaders() const;

  // Signs an existing user in without a code and gives the session id; throws for an unknown user.
  std::string openSession(const std::string& userId);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace vexa::localapi
