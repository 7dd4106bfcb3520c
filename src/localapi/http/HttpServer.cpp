#include "localapi/http/HttpServer.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "localapi/http/Connection.h"
#include "localapi/http/Gate.h"

namespace vexa::localapi {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kLoopback = "127.0.0.1";
constexpr int kBacklog = 128;
// The requests that are served at once.
constexpr size_t kMostThreads = 8;
// The connections that are kept at once; a quarter of the open-file limit if that is less, since the app
// needs files and sockets of its own.
constexpr size_t kMostConnections = 512;
// When no socket can be had and no connection can make room, accepting rests this long.
constexpr auto kRest = 100ms;
// A connection that sends requests without a pause lets the others have a thread after this many.
constexpr int kMostInARow = 16;

size_t mostConnections() {
  rlimit files{};
  if (::getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) return kMostConnections;
  return std::clamp<size_t>(files.rlim_cur / 4, 16, kMostConnections);
}

// The status of the last answer that the library wrote on this thread.
thread_local int lastStatus = 0;

// Whether an answer refuses the request, so that its connection is closed: the gate's, and those of the
// library, which finds a chunked body or a path amiss.
bool refuses(int status) {
  return status == 400 || status == 403 || status == 413 || status == 414;
}

HttpRequest convert(const httplib::Request& request) {
  HttpRequest converted{request.method == "POST", request.path, request.get_header_value("Authorization"),
                        request.body};
  for (const auto& [name, part] : request.files)
    converted.form.push_back({name, part.content, !part.filename.empty()});
  return converted;
}

}  // namespace

// The library parses and routes; the connections are this class's own. One thread watches the listening
// socket and the silent connections, and hands those that have something to say to a few serving threads.
class HttpServer::Engine : public httplib::Server {
 public:
  Engine() : mostConnections_(mostConnections()) {
    if (::pipe2(wake_.data(), O_NONBLOCK | O_CLOEXEC) != 0)
      throw std::runtime_error("the local API cannot make a pipe");
    set_tcp_nodelay(true).set_payload_max_length(kLargestBody);
    set_keep_alive_timeout(std::chrono::seconds(kPatience).count());
    set_logger(
        [](const httplib::Request&, const httplib::Response& response) { lastStatus = response.status; });
    // Without the default SO_REUSEPORT, no other process can come to share the port.
    set_socket_options([](socket_t) {});
    set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
      if (admits(request)) return HandlerResponse::Unhandled;
      response.status = 403;
      return HandlerResponse::Handled;
    });
    // A refused client is not asked for its body either.
    set_expect_100_continue_handler([this](const httplib::Request& request, httplib::Response& response) {
      if (admits(request)) return 100;
      return response.status = 403;
    });
  }

  ~Engine() override {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
      for (const auto socket : busy_) ::shutdown(socket, SHUT_RDWR);
    }
    wakeListener();
    readyChanged_.notify_all();
    if (listener_.joinable()) listener_.join();
    for (auto& worker : workers_) worker.join();
    ::close(svr_sock_);
    for (const int end : wake_) ::close(end);
  }

  // The port, or -1.
  int bind() {
    const int port = bind_to_any_port(kLoopback);
    gate_.setHost(fmt::format("{}:{}", kLoopback, port));
    return port;
  }

  void start(std::vector<std::string> openFolders) {
    gate_.open(std::move(openFolders));
    // The library's backlog of 5 makes a burst of picture requests wait a second for the retry.
    ::listen(svr_sock_, kBacklog);
    ::fcntl(svr_sock_, F_SETFL, ::fcntl(svr_sock_, F_GETFL) | O_NONBLOCK);
    listener_ = std::thread([this] { watch(); });
  }

  const std::string& key() const { return gate_.key(); }

 private:
  struct Silent {
    std::unique_ptr<Connection> connection;
    Clock::time_point since;
    // Its next request has come, and waits until the client has read enough of its answers to take more.
    bool waitsToBeRead = false;
  };

  bool admits(const httplib::Request& request) const {
    return gate_.admits(request.get_header_value("Host"), request.method, request.path,
                        request.get_header_value(kKeyHeader));
  }

  // The listening thread's loop. The silent connections are its alone, oldest first.
  void watch() {
    auto acceptFrom = Clock::time_point();
    std::vector<pollfd> watched;
    while (true) {
      try {
        if (!takeBack()) break;
        const auto now = Clock::now();
        // A head that has begun and not ended in time is told so; a client that reads nothing is let go.
        for (; !silent_.empty() && now - silent_.front().since >= kPatience; silent_.pop_front()) {
          const auto& [connection, since, waitsToBeRead] = silent_.front();
          if (!waitsToBeRead && connection->hasUnread()) connection->refuse(408);
        }

        watched.clear();
        watched.push_back({wake_[0], POLLIN, 0});
        watched.push_back({svr_sock_, static_cast<short>(now >= acceptFrom ? POLLIN : 0), 0});
        for (const auto& [connection, since, waitsToBeRead] : silent_)
          watched.push_back({connection->socket(), static_cast<short>(waitsToBeRead ? POLLOUT : POLLIN), 0});
        auto until = silent_.empty() ? now + kPatience : silent_.front().since + kPatience;
        if (now < acceptFrom) until = std::min(until, acceptFrom);
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(until - now).count();
        if (::poll(watched.data(), watched.size(), static_cast<int>(wait)) < 0) {
          if (errno != EINTR) std::this_thread::sleep_for(kRest);
          continue;
        }

        if (watched[0].revents) drainWakes();
        auto connection = silent_.begin();
        for (size_t i = 2; i < watched.size(); ++i) {
          if (!watched[i].revents) {
            ++connection;
            continue;
          }
          if (connection->waitsToBeRead) {
            auto reading = std::move(connection->connection);
            connection = silent_.erase(connection);
            if (!(watched[i].revents & (POLLERR | POLLHUP))) hand(std::move(reading));
            continue;
          }
          // A thread is given to a whole head only, which has been checked; a refused one is answered here,
          // and a client that has gone is let go.
          auto& speaker = *connection->connection;
          const bool gone = !speaker.gather();
          const auto head = gone ? Head() : speaker.head();
          if (!gone && !head.isWhole() && !head.refusal) {
            ++connection;
            continue;
          }
          auto speaking = std::move(connection->connection);
          connection = silent_.erase(connection);
          if (head.refusal) speaking->refuse(head.refusal);
          if (head.isWhole()) hand(std::move(speaking));
        }
        if (watched[1].revents) acceptFrom = acceptAll();
      } catch (const std::exception&) {
        // Out of memory: whatever was in hand is gone; the others wait a moment.
        std::this_thread::sleep_for(kRest);
      }
    }
    silent_.clear();
  }

  // Takes the connections that have come, and gives the time to try again when no socket could be had.
  Clock::time_point acceptAll() {
    for (int count = 0; count < kBacklog; ++count) {
      if (openConnections() >= mostConnections_) {
        if (silent_.empty()) return Clock::now() + kRest;
        silent_.pop_front();
      }
      const int socket = ::accept4(svr_sock_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (socket < 0) {
        if (errno == EAGAIN || errno == EWOULDBLOCK) return {};
        if (errno == EINTR || errno == ECONNABORTED) continue;
        // Out of files or memory: a silent connection makes room, or accepting rests.
        if (silent_.empty()) return Clock::now() + kRest;
        silent_.pop_front();
        continue;
      }
      const int on = 1;
      ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
      std::unique_ptr<Connection> connection;
      try {
        connection = std::make_unique<Connection>(socket);
      } catch (const std::bad_alloc&) {
        ::close(socket);
        throw;
      }
      silent_.push_back({std::move(connection), Clock::now()});
    }
    return {};
  }

  size_t openConnections() {
    const std::lock_guard lock(mutex_);
    return silent_.size() + ready_.size() + busy_.size() + returned_.size();
  }

  // Gives a connection that has something to say to a serving thread, making one when all are busy.
  void hand(std::unique_ptr<Connection> connection) {
    const std::lock_guard lock(mutex_);
    ready_.push_back(std::move(connection));
    if (ready_.size() > idleWorkers_ && workers_.size() < kMostThreads) {
      try {
        workers_.emplace_back([this] { work(); });
      } catch (const std::exception&) {
        // No thread could be made. Those that there are will come to it; without any it is refused.
        if (workers_.empty()) ready_.pop_back();
      }
    }
    readyChanged_.notify_one();
  }

  // A serving thread's loop.
  void work() {
    std::unique_lock lock(mutex_);
    while (true) {
      ++idleWorkers_;
      readyChanged_.wait(lock, [this] { return stopping_ || !ready_.empty(); });
      --idleWorkers_;
      if (stopping_) return;
      auto connection = std::move(ready_.front());
      ready_.pop_front();
      busy_.insert(connection->socket());
      lock.unlock();

      bool keep = false;
      try {
        keep = serve(*connection);
      } catch (const std::exception&) {
      }

      lock.lock();
      busy_.erase(connection->socket());
      if (!keep || stopping_) {
        connection.reset();
      } else if (connection->hasHead() && connection->isWritableNow()) {
        ready_.push_back(std::move(connection));
      } else {
        returned_.push_back(std::move(connection));
        wakeListener();
      }
    }
  }

  // Answers the requests that have come. False when the connection is to be closed: after a refusal, or
  // a request whose body was left unread.
  bool serve(Connection& connection) {
    for (int count = 0; count < kMostInARow; ++count) {
      const auto head = connection.head();
      if (head.refusal) {
        connection.refuse(head.refusal);
        return false;
      }
      if (!head.isWhole()) break;
      // A client that has not read its answers gets no more until it has, so that it holds no thread.
      if (!connection.isWritableNow()) break;
      connection.begin(head);
      lastStatus = 0;
      bool closed = false;
      const auto prepare = [&](httplib::Request& request) {
        // Compressing costs more than it saves on loopback.
        request.headers.erase("Accept-Encoding");
        // A refused client's body is left unread, so nothing more can be read from it; and it is told so.
        if (admits(request)) return;
        closed = true;
        request.headers.erase("Connection");
        request.headers.emplace("Connection", "close");
      };
      const bool served = process_request(connection, false, closed, prepare);
      if (connection.overran()) {
        connection.refuse(413);
        return false;
      }
      if (!served || closed || refuses(lastStatus) || connection.leftBody()) return false;
    }
    return true;
  }

  // Moves the connections that were served back among the silent ones. False once stopping.
  bool takeBack() {
    const std::lock_guard lock(mutex_);
    for (auto& connection : returned_) {
      if (!connection) continue;
      const bool waitsToBeRead = connection->hasHead();
      silent_.push_back({std::move(connection), Clock::now(), waitsToBeRead});
    }
    returned_.clear();
    return !stopping_;
  }

  void wakeListener() {
    const char byte = 0;
    [[maybe_unused]] const auto written = ::write(wake_[1], &byte, 1);
  }

  void drainWakes() {
    std::array<char, 64> bytes;
    while (::read(wake_[0], bytes.data(), bytes.size()) > 0) {
    }
  }

  Gate gate_;
  const size_t mostConnections_;
  std::array<int, 2> wake_{-1, -1};
  std::thread listener_;
  std::list<Silent> silent_;

  std::mutex mutex_;
  std::condition_variable readyChanged_;
  std::deque<std::unique_ptr<Connection>> ready_;
  std::vector<std::unique_ptr<Connection>> returned_;
  std::set<int> busy_;
  std::vector<std::thread> workers_;
  size_t idleWorkers_ = 0;
  bool stopping_ = false;
};

HttpServer::HttpServer() : engine_(std::make_unique<Engine>()) {
  const int port = engine_->bind();
  if (port < 0) throw std::runtime_error("the local API found no free port");
  baseUrl_ = fmt::format("http://{}:{}", kLoopback, port);
}

HttpServer::~HttpServer() = default;

void HttpServer::start(Handler handler, std::vector<std::string> openFolders) {
  const httplib::Server::Handler serve = [handler](const httplib::Request& request,
                                                   httplib::Response& response) {
    auto answer = handler(convert(request));
    // Left alone, the library chooses between 200 and, for a range, 206.
    if (answer.status != 200) response.status = answer.status;
    response.set_header("Content-Type", answer.contentType);
    response.set_header("Accept-Ranges", "bytes");
    response.body = std::move(answer.body);
  };
  engine_->Get(".*", serve).Post(".*", serve);
  engine_->start(std::move(openFolders));
}

std::map<std::string, std::string> HttpServer::requestHeaders() const {
  return {{kKeyHeader, engine_->key()}};
}

}  // namespace vexa::localapi
