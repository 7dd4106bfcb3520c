#include "localapi/http/Connection.h"

#include <algorithm>

#include <boost/asio/write.hpp>
#include <fmt/format.h>
#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include "host/value/Percent.h"
#include "localapi/http/Engine.h"

namespace vexa::localapi::serving {
namespace {

namespace beast = boost::beast;
namespace http = beast::http;
namespace net = boost::asio;
using tcp = net::ip::tcp;

// The path of a request's target, its query left out and its escapes decoded.
std::string pathOf(std::string_view target) {
  return percentDecode(target.substr(0, target.find('?')));
}

std::string_view reasonOf(int status) {
  return http::obsolete_reason(static_cast<http::status>(status));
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

Connection::Connection(Engine& engine, tcp::socket socket)
    : engine_(engine), stream_(std::move(socket)), patience_(engine.io()) {}

void Connection::begin(Place place) {
  place_ = place;
  beast::error_code ignored;
  stream_.socket().set_option(tcp::no_delay(true), ignored);
  // Until it is closed in good order, a connection that goes drops what its peer has not read.
  dropOnClose(stream_.socket(), true);
  awaitRequest();
}

void Connection::close() {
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

bool Connection::unheard() {
  int waiting = 0;
  auto& socket = stream_.socket();
  return socket.is_open() && ::ioctl(socket.native_handle(), FIONREAD, &waiting) == 0 && waiting > 0;
}

// Waits for the next request's head, for kPatience.
void Connection::awaitRequest() {
  inHand_ = false;
  silentSince_ = Clock::now();
  exchange_.emplace();
  auto& parser = exchange_->parser.emplace();
  parser.header_limit(kLargestHead);
  // A body's length is checked with the gate's leave, so that a client without the key learns nothing else.
  parser.body_limit(boost::none);
  stream_.expires_never();
  exchange_->begun = buffer_.size() > 0;
  patience_.expires_after(kPatience);
  patience_.async_wait(then([round = ++round_](Connection& self, beast::error_code error) {
    if (!error && round == self.round_) self.outOfPatience();
  }));
  readHead();
}

void Connection::outOfPatience() {
  if (closed_) return;
  // A head that has begun is told so; a silent connection is only let go.
  if (exchange_->begun) {
    const auto answer =
        fmt::format("HTTP/1.1 408 {}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", reasonOf(408));
    [[maybe_unused]] const auto sent =
        ::send(stream_.socket().native_handle(), answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
  }
  close();
}

void Connection::readHead() {
  auto& parser = *exchange_->parser;
  if (buffer_.size() > 0) {
    // The parser takes the request line as soon as it has come, and the header lines once they all have.
    beast::error_code error;
    const auto used = parser.put(buffer_.data(), error);
    const std::string_view lines(static_cast<const char*>(buffer_.data().data()), buffer_.size());
    if (error && error != http::error::need_more) return refuse(refusalOf(error, lines));
    const auto& fields = parser.head();
    const bool loose = parser.is_header_done() && isLoose({.text = lines.substr(0, used),
                                                           .lengths = fields.lengths,
                                                           .encodings = fields.encodings,
                                                           .hosts = fields.hosts,
                                                           .length = fields.contentLength,
                                                           .target = fields.target});
    buffer_.consume(used);
    exchange_->headTaken += used;
    if (loose) return refuse(400);
    if (parser.is_header_done()) return onHead();
    if (exchange_->headTaken + buffer_.size() > kLargestHead) return refuse(431);
  }
  stream_.async_read_some(
      buffer_.prepare(kLargestHead + 1 - std::min(exchange_->headTaken + buffer_.size(), kLargestHead)),
      then([](Connection& self, beast::error_code error, size_t read) {
        if (error) return self.close();
        self.buffer_.commit(read);
        self.exchange_->begun = true;
        self.readHead();
      }));
}

void Connection::onHead() {
  inHand_ = true;
  ++round_;
  patience_.cancel();
  auto& parser = *exchange_->parser;
  const auto& request = parser.head();
  const std::string_view key = request.key, target = request.target;
  if (request.method == http::verb::unknown) return refuse(400);
  const auto& encoding = request.transferEncoding;
  if (!encoding.empty() && !beast::iequals(encoding, "chunked")) return refuse(400);
  if (!engine_.gate().admits(request.host, request.methodText, pathOf(target), key)) return refuse(403);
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
  const auto method = request.method;
  if (method != http::verb::get && method != http::verb::head && method != http::verb::post)
    return refuse(405);
  const auto& bodyEncoding = request.contentEncoding;
  if (!bodyEncoding.empty() && !beast::iequals(bodyEncoding, "identity")) return refuse(415);
  if (parser.content_length().value_or(0) > kLargestBody) return refuse(413);

  exchange_->closeAfter = !parser.keep_alive();
  const bool hasBody = parser.chunked() || parser.content_length().value_or(0) > 0;
  if (method != http::verb::post && hasBody) {
    // Not read, and so nothing more on this connection can be.
    exchange_->closeAfter = true;
    return serve();
  }
  parser.body_limit(kLargestBody);
  parser.eager(true);
  exchange_->began = Clock::now();
  // A client of HTTP/1.0 would take the interim answer for the answer.
  if (hasBody && request.version >= 11 && beast::iequals(request.expect, "100-continue")) {
    exchange_->continuing = std::make_unique<std::string>("HTTP/1.1 100 Continue\r\n\r\n");
    stream_.expires_at(exchange_->began + kGrace);
    return net::async_write(stream_, net::buffer(*exchange_->continuing),
                            then([](Connection& self, beast::error_code error, size_t) {
                              if (error) return self.close();
                              self.readBody();
                            }));
  }
  readBody();
}

// Reads the body, at kLeastRate after kGrace.
void Connection::readBody() {
  auto& parser = *exchange_->parser;
  while (!parser.is_done()) {
    if (buffer_.size() == 0) break;
    beast::error_code error;
    const auto used = parser.put(buffer_.data(), error);
    buffer_.consume(used);
    if (error == http::error::need_more) {
      // What is left is a piece of a chunk's line, which is never this long.
      if (buffer_.size() > kLargestHead) return refuse(400);
      break;
    }
    if (error) return refuse(refusalOf(error, {}));
  }
  if (parser.is_done()) return serve();
  stream_.expires_at(deadlineOf(exchange_->began, exchange_->received));
  stream_.async_read_some(buffer_.prepare(kReadSize),
                          then([](Connection& self, beast::error_code error, size_t read) {
                            if (error) return self.close();
                            self.buffer_.commit(read);
                            self.exchange_->received += read;
                            self.readBody();
                          }));
}

// Gives the request to a worker, and its answer back to this thread.
void Connection::serve() {
  stream_.expires_never();
  auto& parser = *exchange_->parser;
  const auto& request = parser.head();
  HttpRequest converted{request.method == http::verb::post, pathOf(request.target), request.authorization,
                        std::move(parser.body())};
  const auto type = request.contentType;
  exchange_->head = request.method == http::verb::head;
  // An If-Range names a validator, and this server sends none: none matches, and the whole is answered.
  const bool ranged = (request.method == http::verb::get || exchange_->head) && request.ifRange.empty();
  exchange_->range = ranged ? request.range : "";
  exchange_->version = request.version;
  exchange_->parser.reset();
  engine_.handle(shared_from_this(), std::move(converted), type,
                 [](Connection& connection, std::optional<HttpResponse> answer) {
                   if (!answer) return connection.refuse(400);
                   connection.answer(std::move(*answer));
                 });
}

void Connection::answer(HttpResponse given) {
  if (closed_) return;
  try {
    respond(std::move(given));
  } catch (...) {
    // Such as a header that the library refuses: this connection alone is lost.
    close();
  }
}

void Connection::respond(HttpResponse given) {
  auto status = given.status;
  auto body = std::move(given.body);
  const auto size = body.size();
  std::string contentRange;
  if (status == 200 && !exchange_->range.empty()) {
    if (const auto range = rangeOf(exchange_->range, size); range && range->first == range->second) {
      status = 416;
      body.clear();
      contentRange = fmt::format("bytes */{}", size);
      exchange_->closeAfter = true;
    } else if (range) {
      status = 206;
      body = body.substr(range->first, range->second - range->first);
      contentRange = fmt::format("bytes {}-{}/{}", range->first, range->second - 1, size);
    }
  }
  Response response(static_cast<http::status>(status), exchange_->version);
  response.set(http::field::content_type, given.contentType);
  response.set(http::field::accept_ranges, "bytes");
  if (!contentRange.empty()) response.set(http::field::content_range, contentRange);
  response.keep_alive(!exchange_->closeAfter);
  response.content_length(body.size());
  if (!exchange_->head) response.body() = std::move(body);
  write(std::move(response));
}

void Connection::refuse(int status) {
  inHand_ = true;
  ++round_;
  patience_.cancel();
  exchange_->closeAfter = true;
  exchange_->parser.reset();
  Response response(static_cast<http::status>(status), 11);
  response.keep_alive(false);
  if (status == 405) response.set(http::field::allow, "GET, HEAD, POST");
  response.content_length(0);
  write(std::move(response));
}

void Connection::write(Response response) {
  exchange_->written = 0;
  exchange_->began = Clock::now();
  exchange_->response.emplace(std::move(response));
  exchange_->serializer.emplace(*exchange_->response);
  writeSome();
}

void Connection::writeSome() {
  if (exchange_->serializer->is_done()) return written();
  const auto taken = exchange_->written - std::min(exchange_->written, unsentOn(stream_.socket()));
  stream_.expires_at(deadlineOf(exchange_->began, taken));
  http::async_write_some(stream_, *exchange_->serializer,
                         then([](Connection& self, beast::error_code error, size_t wrote) {
                           if (error) return self.close();
                           self.exchange_->written += wrote;
                           self.writeSome();
                         }));
}

void Connection::written() {
  exchange_->serializer.reset();
  exchange_->response.reset();
  awaitTaken(kFirstLook, true);
}

// An answer is done once its peer has taken it, which the kernel does not tell: this looks now and then, less
// often the longer it takes, and holds the peer to the least rate meanwhile. A peer's acknowledgement often
// comes with its next request, so this looks again as soon as the peer sends anything, once: a peer that has
// closed its side stays readable, and is then only looked at now and then.
void Connection::awaitTaken(Clock::duration look, bool untilHeard) {
  const auto unsent = unsentOn(stream_.socket());
  // A next request that has come is served at once: its answer goes after this one, and the connection waits
  // for neither until the peer has taken both.
  const bool asked = !exchange_->closeAfter && (buffer_.size() > 0 || unheard());
  if (unsent == 0 || asked) {
    // Whichever of the two waits is still pending has nothing more to do.
    ++round_;
    return exchange_->closeAfter ? closeInOrder() : awaitRequest();
  }
  const auto taken = exchange_->written - std::min(exchange_->written, unsent);
  const auto deadline = deadlineOf(exchange_->began, taken);
  if (Clock::now() >= deadline) return close();
  patience_.expires_at(std::min(Clock::now() + look, deadline));
  patience_.async_wait(then([round = round_, look, untilHeard](Connection& self, beast::error_code error) {
    if (!error && round == self.round_) self.awaitTaken(std::min(2 * look, kLastLook), untilHeard);
  }));
  if (!untilHeard || hearing_) return;
  hearing_ = true;
  stream_.socket().async_wait(tcp::socket::wait_read,
                              then([round = round_, look](Connection& self, beast::error_code error) {
                                self.hearing_ = false;
                                if (error || round != self.round_) return;
                                ++self.round_;
                                self.awaitTaken(look, false);
                              }));
}

// Sends the end after the answer, and closes once the peer has closed too, reading nothing more of it.
// A peer that does not close in kPatience is let go, with what it has not read.
void Connection::closeInOrder() {
  inHand_ = false;
  silentSince_ = Clock::now();
  beast::error_code ignored;
  stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
  stream_.expires_after(kPatience);
  buffer_.clear();
  drain(kReadSize);
}

// Reads and drops up to `most` bytes, until the peer closes; a peer that sends more is let go.
void Connection::drain(size_t most) {
  stream_.async_read_some(buffer_.prepare(kReadSize),
                          then([most](Connection& self, beast::error_code error, size_t read) {
                            if (error || read >= most) return self.close();
                            self.drain(most - read);
                          }));
}

}  // namespace vexa::localapi::serving
