#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vexa::localapi {

struct HttpRequest {
  // One part of a multipart body: a plain field, or a file when it has a file name.
  struct FormPart {
    std::string name;
    std::string content;
    bool isFile = false;
  };

  bool isPost = false;
  std::string path;
  std::string authorization;
  std::string body;
  std::vector<FormPart> form;
};

struct HttpResponse {
  std::string contentType = "text/plain";
  std::string body;
  int status = 200;
};

// A loopback HTTP server with one handler, which runs on a thread for each connection.
class HttpServer {
 public:
  using Handler = std::function<HttpResponse(const HttpRequest&)>;

  // Takes a free port, or throws std::runtime_error.
  HttpServer();
  // Cuts the connections and waits only for the handlers that are running.
  ~HttpServer();

  void start(Handler handler);
  const std::string& baseUrl() const { return baseUrl_; }

 private:
  class Engine;
  std::unique_ptr<Engine> engine_;
  std::string baseUrl_;
};

}  // namespace vexa::localapi
