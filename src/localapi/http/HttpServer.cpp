#include "localapi/http/HttpServer.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <list>
#include <optional>
#include <stdexcept>
#include <thread>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>
#include <fmt/format.h>
#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include "localapi/http/Form.h"
#include "localapi/http/Gate.h"

namespace vexa::localapi {
namespace {

namespace beast = boost::beast;
namespace http = beast::http;
namespace net = boost::asio;
using tcp = net::ip::tcp;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kLoopback = "127.0.0.1";
// The connections that the kernel keeps for the server to accept: enough for a burst, so that none waits
// seconds for the kernel to try its handshake again.
constexpr int kBacklog = 1024;
// The handlers that run at once.
constexpr size_t kWorkers = 8;
// The connections that are kept at once; a quarter of the open-file limit if that is less, since the app
// needs files and sockets of its own.
constexpr size_t kMostConnections = 512;
// The most that a request's head, up to and with its blank line, may take; its target; its body.
constexpr size_t kLargestHead = 32 << 10;
constexpr size_t kLongestTarget = 8 << 10;
constexpr size_t kLargestBody = 32 << 20;
// How long a connection may take to send a request's head, from its opening or its previous answer.
constexpr auto kPatience = 5s;
// A body and an answer must move at kLeastRate bytes a second once kGrace has gone since they began.
constexpr auto kGrace = 5s;
constexpr double kLeastRate = 256;
// How much of a body is read at a time.
constexpr size_t kReadSize = 64 << 10;
// What the kernel may hold of answers that a connection without the key has not read.
constexpr int kKeylessSendBuffer = 32 << 10;
// When no socket can be had and no connection can make room, accepting rests this long.
constexpr auto kRest = 100ms;

size_t mostConnections() {
  rlimit files{};
  if (::getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) return kMostConnections;
  return std::clamp<size_t>(files.rlim_cur / 4, 16, kMostConnections);
}

// The path of a request's target, its query left out and its escapes decoded.
std::string pathOf(std::string_view target) {
  target = target.substr(0, target.find('?'));
  std::string path;
  for (size_t i = 0; i < target.size(); ++i) {
    unsigned byte = 0;
    if (target[i] == '%' && i + 2 < target.size() &&
        std::from_chars(target.data() + i + 1, target.data() + i + 3, byte, 16).ptr ==
            target.data() + i + 3) {
      path += static_cast<char>(byte);
      i += 2;
    } else {
      path += target[i];
    }
  }
  return path;
}

// The byte range that a Range header asks of `size` bytes: nothing for the whole, as when it asks several
// ranges or is not understood; an empty range when it cannot be satisfied.
std::optional<std::pair<size_t, size_t>> rangeOf(std::string_view header, size_t size) {
  constexpr std::string_view kUnit = "bytes=";
  if (!header.starts_with(kUnit) || header.find(',') != std::string_view::npos) return std::nullopt;
  header.remove_prefix(kUnit.size());
  const auto dash = header.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  // A number too large for size_t is past any end.
  const auto number = [](std::string_view digits) -> std::optional<size_t> {
    size_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || end != digits.data() + digits.size()) return std::nullopt;
    return error == std::errc::result_out_of_range ? SIZE_MAX : value;
  };
  const auto first = header.substr(0, dash), last = header.substr(dash + 1);
  if (first.empty()) {
    const auto suffix = number(last);
    if (!suffix) return std::nullopt;
    if (*suffix == 0 || size == 0) return std::pair<size_t, size_t>{0, 0};
    return std::pair{size - std::min(*suffix, size), size};
  }
  const auto from = number(first);
  const auto to = last.empty() ? std::optional<size_t>(SIZE_MAX) : number(last);
  if (!from || !to || *to < *from) return std::nullopt;
  if (*from >= size) return std::pair<size_t, size_t>{0, 0};
  return std::pair{*from, std::min(*to, size - 1) + 1};
}

std::string_view reasonOf(int status) {
  return http::obsolete_reason(static_cast<http::status>(status));
}

// The status that refuses a request whose framing the parser found amiss; `head` is what has come of its
// header lines.
int refusalOf(const beast::error_code& error, std::string_view head) {
  if (error == http::error::header_limit) return 431;
  if (error == http::error::body_limit) return 413;
  if (error == http::error::bad_content_length) {
    // A length of plain digits is only too large.
    size_t lengths = 0;
    std::string_view digits;
    while (!head.empty() && !head.starts_with("\r\n")) {
      const auto line = head.substr(0, head.find("\r\n"));
      head.remove_prefix(std::min(line.size() + 2, head.size()));
      const auto colon = line.find(':');
      if (colon == std::string_view::npos || !beast::iequals(line.substr(0, colon), "content-length"))
        continue;
      ++lengths;
      digits = line.substr(colon + 1);
      digits.remove_prefix(std::min(digits.find_first_not_of(" \t"), digits.size()));
      digits = digits.substr(0, digits.find_last_not_of(" \t") + 1);
    }
    if (lengths == 1 && !digits.empty() &&
        std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
      return 413;
  }
  return 400;
}

// Whether a head that the parser took has lines that it lets pass and this server does not: a line folded
// onto the one before, or two lengths.
bool isLoose(std::string_view head, const http::fields& fields) {
  return head.find("\n ") != std::string_view::npos || head.find("\n\t") != std::string_view::npos ||
         fields.count(http::field::content_length) > 1 || fields.count(http::field::transfer_encoding) > 1;
}

// How much that the socket was given its peer has not yet taken.
size_t unsentOn(tcp::socket& socket) {
  int queued = 0;
  if (!socket.is_open() || ::ioctl(socket.native_handle(), SIOCOUTQ, &queued) != 0) return 0;
  return static_cast<size_t>(std::max(queued, 0));
}

// Whether closing drops what the peer has not taken: so it does after a deadline, which closes the socket
// at once.
void dropOnClose(tcp::socket& socket, bool drop) {
  beast::error_code ignored;
  socket.set_option(net::socket_base::linger(drop, 0), ignored);
}

}  // namespace

// One thread serves every connection, waiting on none; a few others run the handler. All that the engine
// and its connections hold is that thread's alone, but for the handler and the gate.
class HttpServer::Engine {
 public:
  class Connection;

  Engine() : acceptor_(io_), rest_(io_), mostConnections_(mostConnections()) {
    const tcp::endpoint endpoint(net::ip::make_address(kLoopback), 0);
    acceptor_.open(endpoint.protocol());
    acceptor_.bind(endpoint);
    acceptor_.listen(kBacklog);
    acceptor_.non_blocking(true);
    gate_.setHost(fmt::format("{}:{}", kLoopback, acceptor_.local_endpoint().port()));
  }

  ~Engine() {
    net::post(io_, [this] {
      beast::error_code ignored;
      acceptor_.close(ignored);
      rest_.cancel();
      cutAll();
      io_.stop();
    });
    if (thread_.joinable()) thread_.join();
    workers_.stop();
    workers_.join();
  }

  int port() const { return acceptor_.local_endpoint().port(); }
  const std::string& key() const { return gate_.key(); }

  void start(Handler handler, std::vector<std::string> openFolders) {
    handler_ = std::move(handler);
    gate_.open(std::move(openFolders));
    accept();
    thread_ = std::thread([this] {
      while (true) {
        try {
          io_.run();
          return;
        } catch (const std::exception&) {
          // Out of memory: whatever was in hand is gone; the others go on.
        }
      }
    });
  }

  const Gate& gate() const { return gate_; }
  net::io_context& io() { return io_; }
  Handler& handler() { return handler_; }
  net::thread_pool& workers() { return workers_; }
  void forget(const std::list<std::shared_ptr<Connection>>::iterator& place) { connections_.erase(place); }
  // Whether the connections without the key that have a request in hand, that of the caller too, are at most
  // half of those kept, so that room can always be made for one with the key.
  bool keylessWithinShare() const;

 private:
  void accept();
  void take(tcp::socket socket);
  // Takes the connections that have come besides, without waiting.
  void takeWaiting();
  // Lets a connection go to make room for another: the longest silent of those without the key, or, when
  // there are none, of those with it. False when every connection has a request in hand, or all that could
  // go have the key while one without it is left.
  bool makeRoom();
  void cutAll();

  net::io_context io_;
  tcp::acceptor acceptor_;
  net::steady_timer rest_;
  const size_t mostConnections_;
  Gate gate_;
  Handler handler_;
  std::list<std::shared_ptr<Connection>> connections_;
  // Declared after the loop, so that a request that was waiting for a worker is dropped before it.
  net::thread_pool workers_{kWorkers};
  std::thread thread_;
};

// A client's connection. It reads one request at a time, through a buffer that lasts from one request to the
// next, so that nothing sent ahead is lost, and answers it before it reads on.
class HttpServer::Engine::Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(Engine& engine, tcp::socket socket)
      : engine_(engine), stream_(std::move(socket)), patience_(engine.io()) {}

  void begin(std::list<std::shared_ptr<Connection>>::iterator place) {
    place_ = place;
    beast::error_code ignored;
    stream_.socket().set_option(tcp::no_delay(true), ignored);
    // Until it is closed in good order, a connection that goes drops what its peer has not read.
    dropOnClose(stream_.socket(), true);
    awaitRequest();
  }

  // Whether it has a request in hand: from a whole head to the end of its answer.
  bool inHand() const { return inHand_; }
  bool keyed() const { return keyed_; }
  Clock::time_point silentSince() const { return silentSince_; }

  // Closes it at once, dropping what its peer has not read.
  void close() {
    if (closed_) return;
    closed_ = true;
    const auto self = shared_from_this();
    patience_.cancel();
    auto& socket = stream_.socket();
    if (socket.is_open() && unsentOn(socket) == 0) dropOnClose(socket, false);
    beast::error_code ignored;
    socket.close(ignored);
    engine_.forget(place_);
  }

 private:
  using Parser = http::request_parser<http::string_body>;

  // Waits for the next request's head, for kPatience.
  void awaitRequest() {
    inHand_ = false;
    silentSince_ = Clock::now();
    parser_.emplace();
    headTaken_ = 0;
    parser_->header_limit(kLargestHead);
    // A body's length is checked with the gate's leave, so that a client without the key learns nothing else.
    parser_->body_limit(boost::none);
    parser_->on_chunk_header(checkChunk_);
    stream_.expires_never();
    begun_ = buffer_.size() > 0;
    patience_.expires_after(kPatience);
    patience_.async_wait([self = shared_from_this(), round = ++round_](beast::error_code error) {
      if (!error && round == self->round_) self->outOfPatience();
    });
    readHead();
  }

  void outOfPatience() {
    if (closed_) return;
    // A head that has begun is told so; a silent connection is only let go.
    if (begun_) {
      const auto answer =
          fmt::format("HTTP/1.1 408 {}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", reasonOf(408));
      [[maybe_unused]] const auto sent =
          ::send(stream_.socket().native_handle(), answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    close();
  }

  void readHead() {
    if (buffer_.size() > 0) {
      // The parser takes the request line as soon as it has come, and the header lines once they all have.
      beast::error_code error;
      const auto used = parser_->put(buffer_.data(), error);
      const std::string_view lines(static_cast<const char*>(buffer_.data().data()), buffer_.size());
      if (error && error != http::error::need_more) return refuse(refusalOf(error, lines));
      const bool loose = parser_->is_header_done() && isLoose(lines.substr(0, used), parser_->get().base());
      buffer_.consume(used);
      headTaken_ += used;
      if (loose) return refuse(400);
      if (parser_->is_header_done()) return onHead();
      if (headTaken_ + buffer_.size() > kLargestHead) return refuse(431);
    }
    stream_.async_read_some(
        buffer_.prepare(kLargestHead + 1 - std::min(headTaken_ + buffer_.size(), kLargestHead)),
        [self = shared_from_this()](beast::error_code error, size_t read) {
          if (self->closed_) return;
          if (error) return self->close();
          self->buffer_.commit(read);
          self->begun_ = true;
          self->readHead();
        });
  }

  // Checks a whole head, the gate first, before anything of the body is read or the handler runs.
  void onHead() {
    inHand_ = true;
    ++round_;
    patience_.cancel();
    const auto& request = parser_->get();
    const auto key = request[HttpServer::kKeyHeader];
    const auto target = request.target();
    if (request.method() == http::verb::unknown) return refuse(400);
    const auto encoding = request[http::field::transfer_encoding];
    if (!encoding.empty() && !beast::iequals(encoding, "chunked")) return refuse(400);
    if (!engine_.gate().admits(request[http::field::host], request.method_string(), pathOf(target), key))
      return refuse(403);
    if (engine_.gate().knows(key)) {
      keyed_ = true;
    } else if (!keyed_ && !engine_.keylessWithinShare()) {
      return refuse(503);
    } else if (!keyed_ && !shrunk_) {
      shrunk_ = true;
      beast::error_code ignored;
      stream_.socket().set_option(net::socket_base::send_buffer_size(kKeylessSendBuffer), ignored);
    }
    if (target.size() > kLongestTarget) return refuse(414);
    const auto method = request.method();
    if (method != http::verb::get && method != http::verb::head && method != http::verb::post)
      return refuse(405);
    const auto bodyEncoding = request[http::field::content_encoding];
    if (!bodyEncoding.empty() && !beast::iequals(bodyEncoding, "identity")) return refuse(415);
    if (parser_->content_length().value_or(0) > kLargestBody) return refuse(413);

    closeAfter_ = !request.keep_alive();
    const bool hasBody = parser_->chunked() || parser_->content_length().value_or(0) > 0;
    if (method != http::verb::post && hasBody) {
      // Not read, and so nothing more on this connection can be.
      closeAfter_ = true;
      return serve();
    }
    parser_->body_limit(kLargestBody);
    parser_->eager(true);
    began_ = Clock::now();
    received_ = 0;
    // A client of HTTP/1.0 would take the interim answer for the answer.
    if (hasBody && request.version() >= 11 && beast::iequals(request[http::field::expect], "100-continue")) {
      continuing_ = std::make_unique<std::string>("HTTP/1.1 100 Continue\r\n\r\n");
      stream_.expires_at(began_ + kGrace);
      return net::async_write(stream_, net::buffer(*continuing_),
                              [self = shared_from_this()](beast::error_code error, size_t) {
                                if (self->closed_) return;
                                if (error) return self->close();
                                self->readBody();
                              });
    }
    readBody();
  }

  // Reads the body, at kLeastRate after kGrace.
  void readBody() {
    while (!parser_->is_done()) {
      if (buffer_.size() == 0) break;
      beast::error_code error;
      const auto used = parser_->put(buffer_.data(), error);
      buffer_.consume(used);
      if (error == http::error::need_more) {
        // What is left is a piece of a chunk's line, which is never this long.
        if (buffer_.size() > kLargestHead) return refuse(400);
        break;
      }
      if (error) return refuse(refusalOf(error, {}));
    }
    if (parser_->is_done()) return serve();
    stream_.expires_at(
        began_ + kGrace +
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(received_ / kLeastRate)));
    stream_.async_read_some(buffer_.prepare(kReadSize),
                            [self = shared_from_this()](beast::error_code error, size_t read) {
                              if (self->closed_) return;
                              if (error) return self->close();
                              self->buffer_.commit(read);
                              self->received_ += read;
                              self->readBody();
                            });
  }

  // Gives the request to a worker, and its answer back to this thread.
  void serve() {
    stream_.expires_never();
    auto request = parser_->release();
    HttpRequest converted{request.method() == http::verb::post, pathOf(request.target()),
                          std::string(request[http::field::authorization]), std::move(request.body())};
    const auto type = request[http::field::content_type];
    if (isForm(type)) {
      auto form = readForm(type, converted.body);
      if (!form) return refuse(400);
      converted.form = std::move(*form);
      converted.body.clear();
    }
    head_ = request.method() == http::verb::head;
    range_ = request.method() == http::verb::get || head_ ? std::string(request[http::field::range]) : "";
    version_ = request.version();
    net::post(engine_.workers(), [self = shared_from_this(), converted = std::move(converted)] {
      HttpResponse answer;
      try {
        answer = self->engine_.handler()(converted);
      } catch (const std::exception&) {
        answer = {"text/plain", "", 500};
      }
      net::post(self->engine_.io(), [self, answer = std::move(answer)]() mutable {
        if (!self->closed_) self->answer(std::move(answer));
      });
    });
  }

  void answer(HttpResponse given) {
    auto status = given.status;
    auto body = std::move(given.body);
    const auto size = body.size();
    std::string contentRange;
    if (status == 200 && !range_.empty()) {
      if (const auto range = rangeOf(range_, size); range && range->first == range->second) {
        status = 416;
        body.clear();
        contentRange = fmt::format("bytes */{}", size);
        closeAfter_ = true;
      } else if (range) {
        status = 206;
        body = body.substr(range->first, range->second - range->first);
        contentRange = fmt::format("bytes {}-{}/{}", range->first, range->second - 1, size);
      }
    }
    http::response<http::string_body> response(static_cast<http::status>(status), version_);
    response.set(http::field::content_type, given.contentType);
    response.set(http::field::accept_ranges, "bytes");
    if (!contentRange.empty()) response.set(http::field::content_range, contentRange);
    response.keep_alive(!closeAfter_);
    response.content_length(body.size());
    if (!head_) response.body() = std::move(body);
    write(std::move(response));
  }

  // Answers with that status, and closes, keeping nothing of the request.
  void refuse(int status) {
    inHand_ = true;
    ++round_;
    patience_.cancel();
    closeAfter_ = true;
    parser_.reset();
    http::response<http::string_body> response(static_cast<http::status>(status), 11);
    response.keep_alive(false);
    if (status == 405) response.set(http::field::allow, "GET, HEAD, POST");
    response.content_length(0);
    write(std::move(response));
  }

  // Writes an answer, at kLeastRate after kGrace of what its peer takes.
  void write(http::response<http::string_body> response) {
    written_ = 0;
    began_ = Clock::now();
    response_.emplace(std::move(response));
    serializer_.emplace(*response_);
    writeSome();
  }

  void writeSome() {
    if (serializer_->is_done()) return written();
    const auto taken = written_ - std::min(written_, unsentOn(stream_.socket()));
    stream_.expires_at(
        began_ + kGrace +
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(taken / kLeastRate)));
    http::async_write_some(stream_, *serializer_,
                           [self = shared_from_this()](beast::error_code error, size_t wrote) {
                             if (self->closed_) return;
                             if (error) return self->close();
                             self->written_ += wrote;
                             self->writeSome();
                           });
  }

  void written() {
    serializer_.reset();
    response_.reset();
    if (closeAfter_) return closeInOrder();
    awaitRequest();
  }

  // Sends the end after the answer, and closes once the peer has closed too, reading nothing more of it.
  // A peer that does not close in kPatience is let go, with what it has not read.
  void closeInOrder() {
    inHand_ = false;
    silentSince_ = Clock::now();
    beast::error_code ignored;
    stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
    stream_.expires_after(kPatience);
    buffer_.clear();
    drain(kReadSize);
  }

  // Reads and drops up to `most` bytes, until the peer closes; a peer that sends more is let go.
  void drain(size_t most) {
    stream_.async_read_some(buffer_.prepare(kReadSize),
                            [self = shared_from_this(), most](beast::error_code error, size_t read) {
                              if (self->closed_) return;
                              if (error || read >= most) return self->close();
                              self->drain(most - read);
                            });
  }

  // Refuses a chunk whose size line holds more than hex digits.
  std::function<void(std::uint64_t, std::string_view, beast::error_code&)> checkChunk_ =
      [](std::uint64_t, std::string_view extensions, beast::error_code& error) {
        if (!extensions.empty()) error = http::error::bad_chunk_extension;
      };

  Engine& engine_;
  beast::tcp_stream stream_;
  net::steady_timer patience_;
  std::list<std::shared_ptr<Connection>>::iterator place_;
  beast::flat_buffer buffer_;
  std::optional<Parser> parser_;
  std::optional<http::response<http::string_body>> response_;
  std::optional<http::response_serializer<http::string_body>> serializer_;
  std::unique_ptr<std::string> continuing_;
  Clock::time_point began_;
  Clock::time_point silentSince_;
  // Which wait for a head is the current one; how much of the head the parser has taken; whether any of it
  // has come.
  unsigned round_ = 0;
  size_t headTaken_ = 0;
  bool begun_ = false;
  size_t received_ = 0;
  size_t written_ = 0;
  std::string range_;
  unsigned version_ = 11;
  bool head_ = false;
  bool closeAfter_ = false;
  bool inHand_ = false;
  bool keyed_ = false;
  bool shrunk_ = false;
  bool closed_ = false;
};

void HttpServer::Engine::accept() {
  if (connections_.size() >= mostConnections_ && !makeRoom()) {
    rest_.expires_after(kRest);
    return rest_.async_wait([this](beast::error_code error) {
      if (!error) accept();
    });
  }
  acceptor_.async_accept([this](beast::error_code error, tcp::socket socket) {
    if (error == net::error::operation_aborted) return;
    if (!error) {
      try {
        take(std::move(socket));
        takeWaiting();
      } catch (const std::exception&) {
        // Out of memory: the connection is lost.
      }
      return accept();
    }
    // Out of files or memory: a silent connection makes room, or accepting rests.
    if (!makeRoom()) {
      rest_.expires_after(kRest);
      return rest_.async_wait([this](beast::error_code waited) {
        if (!waited) accept();
      });
    }
    accept();
  });
}

void HttpServer::Engine::take(tcp::socket socket) {
  // Room was made before the connection was awaited, or is made now: one goes for each that comes.
  if (connections_.size() >= mostConnections_ && !makeRoom()) return;
  auto connection = std::make_shared<Connection>(*this, std::move(socket));
  connections_.push_back(connection);
  connection->begin(std::prev(connections_.end()));
}

void HttpServer::Engine::takeWaiting() {
  for (int count = 0; count < kBacklog; ++count) {
    if (connections_.size() >= mostConnections_ && !makeRoom()) return;
    tcp::socket socket(io_);
    beast::error_code error;
    acceptor_.accept(socket, error);
    if (error) return;
    take(std::move(socket));
  }
}

bool HttpServer::Engine::keylessWithinShare() const {
  const auto held =
      std::ranges::count_if(connections_, [](const auto& each) { return each->inHand() && !each->keyed(); });
  return size_t(held) <= mostConnections_ / 2;
}

bool HttpServer::Engine::makeRoom() {
  Connection* keyless = nullptr;
  Connection* keyed = nullptr;
  bool keylessLeft = false;
  for (const auto& connection : connections_) {
    keylessLeft = keylessLeft || !connection->keyed();
    if (connection->inHand()) continue;
    auto& oldest = connection->keyed() ? keyed : keyless;
    if (!oldest || connection->silentSince() < oldest->silentSince()) oldest = connection.get();
  }
  auto* going = keyless ? keyless : keylessLeft ? nullptr : keyed;
  if (going) going->close();
  return going;
}

void HttpServer::Engine::cutAll() {
  while (!connections_.empty()) connections_.front()->close();
}

HttpServer::HttpServer() : engine_(std::make_unique<Engine>()) {
  baseUrl_ = fmt::format("http://{}:{}", kLoopback, engine_->port());
}

HttpServer::~HttpServer() = default;

void HttpServer::start(Handler handler, std::vector<std::string> openFolders) {
  engine_->start(std::move(handler), std::move(openFolders));
}

std::map<std::string, std::string> HttpServer::requestHeaders() const {
  return {{kKeyHeader, engine_->key()}};
}

}  // namespace vexa::localapi
