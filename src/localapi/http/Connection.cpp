#include "localapi/http/Connection.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <utility>

#include <arpa/inet.h>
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

bool Connection::hasHead() const {
  return std::string_view(buffer_.data() + begin_, end_ - begin_).find("\r\n\r\n") !=
             std::string_view::npos ||
         end_ - begin_ == buffer_.size();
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
bool Connection::is_writable() const {
  return await(socket_, POLLOUT);
}

ssize_t Connection::read(char* into, size_t size) {
  if (!hasUnread()) {
    const auto received = retried(POLLIN, [&] { return ::recv(socket_, buffer_.data(), buffer_.size(), 0); });
    if (received <= 0) return received;
    begin_ = 0;
    end_ = received;
  }
  const auto taken = std::min(size, end_ - begin_);
  std::memcpy(into, buffer_.data() + begin_, taken);
  begin_ += taken;
  return static_cast<ssize_t>(taken);
}

ssize_t Connection::write(const char* from, size_t size) {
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
