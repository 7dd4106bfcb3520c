#include "localapi/http/Connection.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <utility>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vexa::localapi {
namespace {

// Whether the socket is ready for `events`, or has failed, within kPatience.
bool await(int socket, short events) {
  pollfd watched{socket, events, 0};
  int ready = 0;
  while ((ready = ::poll(&watched, 1, std::chrono::milliseconds(kPatience).count())) < 0 && errno == EINTR) {
  }
  return ready > 0;
}

void describe(const sockaddr_in& address, std::string& ip, int& port) {
  char text[INET_ADDRSTRLEN] = {};
  ::inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
  ip = text;
  port = ntohs(address.sin_port);
}

}  // namespace

Connection::~Connection() {
  ::close(socket_);
}

Head Connection::head() {
  const auto next = readHead(std::string_view(buffer_.data() + begin_, end_ - begin_), searched_);
  if (!next.isWhole() && !next.refusal) searched_ = end_ - begin_;
  return next;
}

bool Connection::gather() {
  if (begin_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= std::exchange(begin_, 0);
  }
  if (end_ == buffer_.size()) return true;
  const auto received = ::recv(socket_, buffer_.data() + end_, buffer_.size() - end_, 0);
  if (received > 0) end_ += received;
  return received > 0 || (received < 0 && (errno == EAGAIN || errno == EINTR));
}

void Connection::begin(const Head& head) {
  request_ = head;
  taken_ = 0;
  searched_ = 0;
}

bool Connection::leftBody() const {
  switch (request_.body) {
    case Head::Body::None: return false;
    case Head::Body::Declared: return taken_ < request_.size + request_.length;
    case Head::Body::Chunked: return taken_ == request_.size;
  }
  return true;
}

void Connection::refuse(int status) {
  const auto reason = status == 400   ? "Bad Request"
                      : status == 408 ? "Request Timeout"
                      : status == 413 ? "Content Too Large"
                      : status == 431 ? "Request Header Fields Too Large"
                                      : "Refused";
  const auto answer =
      fmt::format("HTTP/1.1 {} {}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", status, reason);
  [[maybe_unused]] const auto sent =
      ::send(socket_, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

template <typename Transfer>
ssize_t Connection::retried(short events, Transfer transfer) const {
  while (true) {
    const auto done = transfer();
    if (done >= 0 || (errno != EAGAIN && errno != EINTR)) return done;
    if (errno == EAGAIN && !await(socket_, events)) return -1;
  }
}

bool Connection::is_readable() const {
  return hasUnread() || await(socket_, POLLIN);
}
bool Connection::isWritableNow() const {
  pollfd watched{socket_, POLLOUT, 0};
  return ::poll(&watched, 1, 0) > 0 && watched.revents == POLLOUT;
}
bool Connection::is_writable() const {
  return await(socket_, POLLOUT);
}

ssize_t Connection::read(char* into, size_t size) {
  const auto whole = request_.size + (request_.body == Head::Body::Declared  ? request_.length
                                      : request_.body == Head::Body::Chunked ? kLargestBody
                                                                             : 0);
  if (taken_ >= whole) {
    overran_ = request_.body == Head::Body::Chunked;
    return overran_ ? -1 : 0;
  }
  size = std::min(size, whole - taken_);
  if (!hasUnread()) {
    const auto received = retried(POLLIN, [&] { return ::recv(socket_, buffer_.data(), buffer_.size(), 0); });
    if (received <= 0) return received;
    begin_ = 0;
    end_ = received;
  }
  const auto taken = std::min(size, end_ - begin_);
  std::memcpy(into, buffer_.data() + begin_, taken);
  begin_ += taken;
  taken_ += taken;
  return static_cast<ssize_t>(taken);
}

ssize_t Connection::write(const char* from, size_t size) {
  if (overran_) return static_cast<ssize_t>(size);
  return retried(POLLOUT, [&] { return ::send(socket_, from, size, MSG_NOSIGNAL); });
}

void Connection::get_remote_ip_and_port(std::string& ip, int& port) const {
  sockaddr_in address{};
  socklen_t length = sizeof address;
  if (::getpeername(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    describe(address, ip, port);
}

void Connection::get_local_ip_and_port(std::string& ip, int& port) const {
  sockaddr_in address{};
  socklen_t length = sizeof address;
  if (::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    describe(address, ip, port);
}

}  // namespace vexa::localapi
