#pragma once

#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>

#include "localapi/http/Gate.h"
#include "localapi/http/HttpServer.h"
#include "localapi/http/Rules.h"

namespace vexa::localapi::serving {

class Connection;

// The listener and what every connection shares: one thread serves every connection, waiting on none; a few
// others run the handler. All that the engine and its connections hold is that thread's alone, but for the
// handler and the gate.
class Engine {
 public:
  using Handler = HttpServer::Handler;

  Engine();
  ~Engine();

  int port() const { return acceptor_.local_endpoint().port(); }
  const std::string& key() const { return gate_.key(); }
  void start(Handler handler, std::vector<std::string> openFolders);

  const Gate& gate() const { return gate_; }
  boost::asio::io_context& io() { return io_; }
  // Runs the handler on a worker, and gives its answer to `back` on the I/O thread; a form is read there
  // first, and one badly framed gives `back` nothing.
  void handle(std::shared_ptr<Connection> connection, HttpRequest request, std::string contentType,
              std::function<void(Connection&, std::optional<HttpResponse>)> back);
  // Posts an answer for `back` to the I/O thread.
  void giveBack(const std::shared_ptr<Connection>& connection, std::optional<HttpResponse> answer,
                const std::function<void(Connection&, std::optional<HttpResponse>)>& back);
  void forget(const std::list<std::shared_ptr<Connection>>::iterator& place) { connections_.erase(place); }
  // Whether the connections without the key that have a request in hand, that of the caller too, are within
  // their share.
  bool keylessWithinShare() const;

 private:
  void accept();
  // Waits a moment before accepting again.
  void rest();
  void take(boost::asio::ip::tcp::socket socket);
  // Takes the connections that have come besides, without waiting.
  void takeWaiting();
  // Lets a connection go to make room for another; false when none can go.
  bool makeRoom();
  // Whether one more may be accepted: there is room, or one could go for it, and the bound is not passed by
  // more than an eighth.
  bool roomCanBeMade() const;
  std::vector<Kept> keptOfAll() const;
  void cutAll();

  boost::asio::io_context io_;
  boost::asio::ip::tcp::acceptor acceptor_;
  boost::asio::steady_timer rest_;
  const size_t mostConnections_;
  Gate gate_;
  // Through which an answer that comes later finds the engine, while there is one.
  struct Lifeline {
    explicit Lifeline(Engine* engine) : engine(engine) {}
    std::mutex mutex;
    Engine* engine;
  };
  const std::shared_ptr<Lifeline> lifeline_ = std::make_shared<Lifeline>(this);
  Handler handler_;
  std::list<std::shared_ptr<Connection>> connections_;
  // Whether an accept or a rest is awaited.
  bool accepting_ = false;
  // Declared after the loop, so that a request that was waiting for a worker is dropped before it.
  boost::asio::thread_pool workers_;
  std::thread thread_;
};

}  // namespace vexa::localapi::serving
