#pragma once

#include <functional>
#include <map>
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
  // When set, the answer comes later: the server lets the worker go and calls this once with a function that
  // takes the answer, which any thread may call, once. The connection waits for it under no read deadline.
  std::function<void(std::function<void(HttpResponse)>)> later;
};

// A loopback HTTP server with one handler, for the app that started it only. A request must name the server
// by its own address and carry its key, which is new at every start; anything else is refused with 403
// before its body is read. The GET requests of the open folders need no key.
//
// One thread serves the connections, and waits on none: a connection that is silent, slow or does not read
// holds no thread. A few others run the handler, which may block. A head is framed strictly and checked, the
// gate first, before its body is read; a body and an answer must keep a least rate after a short grace; a
// connection let go drops what its peer has not read. Every refusal closes its connection, so that nothing
// after it is read as a request. When too many connections are open, a silent one without the key goes first;
// those without it may have at most half of them in hand, and one more is refused with 503.
// docs/local-api.md has the limits.
class HttpServer {
 public:
  using Handler = std::function<HttpResponse(const HttpRequest&)>;
  static constexpr auto kKeyHeader = "X-Vexa-Key";

  // Takes a free port, or throws std::runtime_error.
  HttpServer();
  // Cuts the connections and waits only for the handlers that are running.
  ~HttpServer();

  // `openFolders` are path prefixes, like "/web/".
  void start(Handler handler, std::vector<std::string> openFolders = {});
  const std::string& baseUrl() const { return baseUrl_; }
  // What a request needs besides its Host: the key.
  std::map<std::string, std::string> requestHeaders() const;

 private:
  class Engine;
  std::unique_ptr<Engine> engine_;
  std::string baseUrl_;
};

}  // namespace vexa::localapi
