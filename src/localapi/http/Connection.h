#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <string>

#include <httplib.h>

namespace vexa::localapi {

// How long a connection may take to send a request's head, from its opening or the previous answer; and how
// long it may be silent within a request.
inline constexpr std::chrono::seconds kPatience{5};

// A client's socket, which does not block. It is read through a buffer that lasts from one request to the
// next, so that nothing sent ahead is lost, and that gathers a request's head before a thread is given to it.
//
// The connection owns the socket and closes it. Reading and writing wait at most kPatience for the socket,
// and then fail. One thread at a time.
class Connection final : public httplib::Stream {
 public:
  explicit Connection(int socket) : socket_(socket) {}
  Connection(const Connection&) = delete;
  ~Connection() override;

  bool hasUnread() const { return begin_ < end_; }
  // The request line and the headers have come, or as much as the buffer holds.
  bool hasHead() const;
  // Takes what has come without waiting. False when the client has closed or failed.
  bool gather();

  bool is_readable() const override;
  bool is_writable() const override;
  ssize_t read(char* into, size_t size) override;
  ssize_t write(const char* from, size_t size) override;
  void get_remote_ip_and_port(std::string& ip, int& port) const override;
  void get_local_ip_and_port(std::string& ip, int& port) const override;
  socket_t socket() const override { return socket_; }

 private:
  template <typename Transfer>
  ssize_t retried(short events, Transfer transfer) const;

  const int socket_;
  std::array<char, 16 << 10> buffer_;
  size_t begin_ = 0;
  size_t end_ = 0;
};

}  // namespace vexa::localapi
