#include "localapi/http/HttpServer.h"

#include <future>
#include <list>
#include <mutex>
#include <set>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>
#include <poll.h>

namespace vexa::localapi {
namespace {

constexpr auto kLoopback = "127.0.0.1";
constexpr size_t kLargestBody = 32 << 20;
constexpr int kBacklog = 128;

// A kept-alive connection holds its thread, so a pool of fixed size would starve the others.
class ThreadPerConnection : public httplib::TaskQueue {
 public:
  void enqueue(std::function<void()> serve) override {
    running_.remove_if(
        [](auto& task) { return task.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    running_.push_back(std::async(std::launch::async, std::move(serve)));
  }
  void shutdown() override { running_.clear(); }

 private:
  std::list<std::future<void>> running_;
};

HttpRequest convert(const httplib::Request& request) {
  HttpRequest converted{request.method == "POST", request.path, request.get_header_value("Authorization"),
                        request.body};
  for (const auto& [name, part] : request.files)
    converted.form.push_back({name, part.content, !part.filename.empty()});
  return converted;
}

}  // namespace

// Keeps track of its connections, because the library's own `stop` waits until idle ones time out.
class HttpServer::Engine : public httplib::Server {
 public:
  ~Engine() override {
    if (!listener_.joinable()) {
      ::close(svr_sock_);
      return;
    }
    stop();
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
      for (const auto connection : connections_) ::shutdown(connection, SHUT_RDWR);
    }
    listener_.join();
  }

  void start() {
    // The library's backlog of 5 makes a burst of picture requests wait a second for the retry.
    ::listen(svr_sock_, kBacklog);
    listener_ = std::thread([this] { listen_after_bind(); });
    while (!is_running()) std::this_thread::yield();
  }

 private:
  bool process_and_close_socket(socket_t connection) override {
    std::unique_lock lock(mutex_);
    if (!stopping_) {
      connections_.insert(connection);
      lock.unlock();
      while (serveNext(connection)) {
      }
      lock.lock();
      connections_.erase(connection);
    }
    return ::close(connection) == 0;
  }

  bool serveNext(socket_t connection) {
    pollfd readable{connection, POLLIN};
    if (::poll(&readable, 1, -1) < 0) return errno == EINTR;

    // Compressing costs more than it saves on loopback.
    const auto uncompressed = [](httplib::Request& request) { request.headers.erase("Accept-Encoding"); };
    bool closed = false;
    const auto serve = [&](httplib::Stream& stream) {
      return process_request(stream, false, closed, uncompressed);
    };
    return httplib::detail::process_client_socket(connection, read_timeout_sec_, 0, write_timeout_sec_, 0,
                                                  serve) &&
           !closed;
  }

  std::thread listener_;
  std::mutex mutex_;
  std::set<socket_t> connections_;
  bool stopping_ = false;
};

HttpServer::HttpServer() : engine_(std::make_unique<Engine>()) {
  engine_->new_task_queue = [] { return new ThreadPerConnection; };
  engine_->set_tcp_nodelay(true).set_payload_max_length(kLargestBody);
  // Without the default SO_REUSEPORT, no other process can come to share the port.
  engine_->set_socket_options([](socket_t) {});
  const int port = engine_->bind_to_any_port(kLoopback);
  if (port < 0) throw std::runtime_error("the local API found no free port");
  baseUrl_ = fmt::format("http://{}:{}", kLoopback, port);
}

HttpServer::~HttpServer() = default;

void HttpServer::start(Handler handler) {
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
  engine_->start();
}

}  // namespace vexa::localapi
