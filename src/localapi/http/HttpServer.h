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
};

// A loopback HTTP server with one handler, for the app that started it only. A request must name the server
// by its own address and carry its key, which is new at every start; anything else is refused with 403
// before its body is read. The GET requests of the open folders need no key.
//
// A few threads serve the requests, and the others wait. A connection waits for its next request on no
// thread, and is closed after a few seconds of silence; when too many are open, the one that has been
// silent longest goes. A thread or a socket that cannot be had costs a connection, never the process.
//
// A request's head is gathered and checked before a thread is given to it, so that a slow, huge or badly
// framed one holds none: it gets 408, 431, 400, or 413 for a declared body that is too large. A chunked body
// is bounded as a declared one. Every refusal closes its connection, so that nothing after it is read as a
// request. A client that does not read its answers is given no thread for its next request until it has read
// enough, and is closed after a few seconds of that.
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
