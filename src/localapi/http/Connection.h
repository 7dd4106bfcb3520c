#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <string>

#include <httplib.h>

#include "localapi/http/Head.h"

namespace vexa::localapi {

// How long a connection may take to send a request's head, from its opening or the previous answer; how long
// it may be silent within a request; and how long it may leave its answers unread.
inline constexpr std::chrono::seconds kPatience{5};

// A client's socket, which does not block. It is read through a buffer that lasts from one request to the
// next, so that nothing sent ahead is lost, and that gathers a request's head before a thread is given to it.
//
// The library reads one request at a time through it, as begun: the request's head, and its body as the
// head frames it. Past a declared body, or past none, reading finds the end; past kLargestBody of a chunked
// one it fails, and the request has overrun. So nothing of the next request is read as this one's body.
//
// The connection owns the socket and closes it. Reading and writing wait at most kPatience for the socket,
// and then fail. One thread at a time.
class Connection final : public httplib::Stream {
 public:
  explicit Connection(int socket) : socket_(socket) {}
  Connection(const Connection&) = delete;
  ~Connection() override;

  bool hasUnread() const { return begin_ < end_; }
  // What has come of the next request's head.
  Head head();
  // Whether the socket takes more now, without waiting: false while the client has not read what it was
  // answered.
  bool isWritableNow() const;
  // Whether the next request's head has come whole, or is refused.
  bool hasHead() {
    const auto next = head();
    return next.isWhole() || next.refusal;
  }
  // Takes what has come, as much as a head may take, without waiting. False when the client has closed or
  // failed.
  bool gather();

  // Lets the library read the request of that head, which has come.
  void begin(const Head& head);
  // Whether the library left some of the request's body unread.
  bool leftBody() const;
  // Whether the request's chunked body went past kLargestBody. What the library answers then is dropped.
  bool overran() const { return overran_; }
  // Answers with that status and "Connection: close", as far as the socket takes it without waiting. The
  // connection is to be closed after.
  void refuse(int status);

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
  std::array<char, kLargestHead> buffer_;
  size_t begin_ = 0;
  size_t end_ = 0;
  // How much of the unread bytes is known to hold no whole head.
  size_t searched_ = 0;
  // The request being read, and how much of it the library has taken.
  Head request_;
  size_t taken_ = 0;
  bool overran_ = false;
};

}  // namespace vexa::localapi
