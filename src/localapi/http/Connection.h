#pragma once

#include <list>
#include <memory>
#include <optional>
#include <string>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>

#include "localapi/http/HttpServer.h"
#include "localapi/http/RequestParser.h"
#include "localapi/http/Rules.h"

namespace vexa::localapi::serving {

class Engine;

// A client's connection. It reads one request at a time, through a buffer that lasts from one request to the
// next, so that nothing sent ahead is lost, and answers it before it reads on. All of it is the I/O thread's.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  using Place = std::list<std::shared_ptr<Connection>>::iterator;

  Connection(Engine& engine, boost::asio::ip::tcp::socket socket);

  void begin(Place place);
  // Closes it at once, dropping what its peer has not read.
  void close();
  // What admission knows of it.
  Kept kept() const { return {keyed_, inHand_, false, silentSince_}; }
  // Whether its socket holds bytes that it has not read.
  bool unheard();

 private:
  using Parser = RequestParser;
  using Response = boost::beast::http::response<boost::beast::http::string_body>;

  // What one request holds, from the wait for its head to the end of its answer; each starts afresh.
  struct Exchange {
    std::optional<Parser> parser;
    // How much of the head the parser has taken; whether any of it has come.
    size_t headTaken = 0;
    bool begun = false;
    // When its body or its answer began, and how much of it has moved.
    Clock::time_point began{};
    size_t received = 0;
    size_t written = 0;
    std::unique_ptr<std::string> continuing;
    std::string range;
    unsigned version = 11;
    bool head = false;
    bool closeAfter = false;
    std::optional<Response> response;
    std::optional<boost::beast::http::response_serializer<boost::beast::http::string_body>> serializer;
  };

  // A completion handler that runs `step` while the connection is open. A step that throws, as when memory
  // runs out, closes the connection, and only it.
  template <class Step>
  auto then(Step step) {
    return [self = shared_from_this(), step = std::move(step)](auto&&... results) mutable {
      if (self->closed_) return;
      try {
        step(*self, results...);
      } catch (...) {
        self->close();
      }
    };
  }

  void awaitRequest();
  void outOfPatience();
  void readHead();
  // Checks a whole head, the gate first, before anything of the body is read or the handler runs.
  void onHead();
  void readBody();
  void serve();
  // Writes the handler's answer; one that cannot be written closes the connection.
  void answer(HttpResponse given);
  void respond(HttpResponse given);
  // Answers with that status, and closes, keeping nothing of the request.
  void refuse(int status);
  // Writes an answer, at kLeastRate after kGrace of what its peer takes.
  void write(Response response);
  void writeSome();
  void written();
  void awaitTaken(Clock::duration look, bool untilHeard);
  void closeInOrder();
  void drain(size_t most);

  Engine& engine_;
  boost::beast::tcp_stream stream_;
  boost::asio::steady_timer patience_;
  Place place_;
  boost::beast::flat_buffer buffer_;
  std::optional<Exchange> exchange_;
  Clock::time_point silentSince_;
  // Which wait for a head is the current one.
  unsigned round_ = 0;
  // Whether a wait for the peer to send is pending.
  bool hearing_ = false;
  bool inHand_ = false;
  bool keyed_ = false;
  bool shrunk_ = false;
  bool closed_ = false;
};

}  // namespace vexa::localapi::serving
