#include "localapi/http/Engine.h"

#include <algorithm>
#include <vector>

#include <boost/asio/post.hpp>
#include <fmt/format.h>
#include <sys/resource.h>

#include "localapi/http/Connection.h"
#include "localapi/http/Form.h"

namespace vexa::localapi::serving {
namespace {

namespace beast = boost::beast;
namespace net = boost::asio;
using tcp = net::ip::tcp;

std::optional<size_t> openFiles() {
  rlimit files{};
  if (::getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) return std::nullopt;
  return files.rlim_cur;
}

}  // namespace

Engine::Engine()
    : acceptor_(io_), rest_(io_), mostConnections_(mostConnections(openFiles())), workers_(kWorkers) {
  const tcp::endpoint endpoint(net::ip::make_address(kLoopback), 0);
  acceptor_.open(endpoint.protocol());
  acceptor_.bind(endpoint);
  acceptor_.listen(kBacklog);
  acceptor_.non_blocking(true);
  gate_.setHost(fmt::format("{}:{}", kLoopback, acceptor_.local_endpoint().port()));
}

Engine::~Engine() {
  {
    const std::lock_guard lock(lifeline_->mutex);
    lifeline_->engine = nullptr;
  }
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

void Engine::start(Handler handler, std::vector<std::string> openFolders) {
  handler_ = std::move(handler);
  gate_.open(std::move(openFolders));
  accept();
  thread_ = std::thread([this] {
    while (true) {
      try {
        io_.run();
        return;
      } catch (...) {
        // Each step guards its own connection; this is a last resort, after which accepting goes on.
        if (!accepting_) accept();
      }
    }
  });
}

void Engine::handle(std::shared_ptr<Connection> connection, HttpRequest request, std::string contentType,
                    std::function<void(Connection&, std::optional<HttpResponse>)> back) {
  net::post(workers_, [this, connection = std::move(connection), request = std::move(request),
                       contentType = std::move(contentType), back = std::move(back)]() mutable {
    std::optional<HttpResponse> answer;
    try {
      // In place: the parts lie in the body, where it is now.
      bool framed = true;
      if (isForm(contentType)) {
        auto form = readForm(contentType, request.body);
        framed = form.has_value();
        if (form) request.form = std::move(*form);
        request.isForm = true;
      }
      if (framed) answer = handler_(request);
    } catch (...) {
      answer = HttpResponse{"text/plain", "", 500};
    }
    // What the request holds goes before its answer does, so that memory comes back however that fares.
    request = HttpRequest{};
    if (answer && answer->later) {
      auto later = std::move(answer->later);
      try {
        // What waits holds neither the connection nor the engine, which may go first.
        return later([lifeline = lifeline_, waiting = std::weak_ptr(connection), back,
                      once = std::make_shared<std::atomic_flag>()](HttpResponse given) {
          if (once->test_and_set()) return;
          given.later = nullptr;
          const std::lock_guard lock(lifeline->mutex);
          if (const auto connection = waiting.lock(); connection && lifeline->engine)
            lifeline->engine->giveBack(connection, std::move(given), back);
        });
      } catch (...) {
        answer = HttpResponse{"text/plain", "", 500};
      }
    }
    giveBack(connection, std::move(answer), back);
  });
}

void Engine::giveBack(const std::shared_ptr<Connection>& connection, std::optional<HttpResponse> answer,
                      const std::function<void(Connection&, std::optional<HttpResponse>)>& back) {
  // The answer goes back however long it takes memory to come, so that the connection is never left in
  // hand; there, one that cannot be written closes it.
  for (auto wait = 1ms;; wait = std::min(wait * 2, 100ms)) {
    try {
      return net::post(io_, [connection, answer = std::move(answer), back]() mutable {
        back(*connection, std::move(answer));
      });
    } catch (...) {
      std::this_thread::sleep_for(wait);
    }
  }
}

void Engine::accept() {
  accepting_ = false;
  if (!acceptor_.is_open()) return;
  try {
    // Room is made only for a connection that has come; when none could go, accepting waits.
    if (!roomCanBeMade()) return rest();
    acceptor_.async_accept([this](beast::error_code error, tcp::socket socket) {
      accepting_ = false;
      if (error == net::error::operation_aborted) return;
      try {
        if (!error) {
          take(std::move(socket));
          takeWaiting();
        } else if (!makeRoom()) {
          // Out of files or memory: a silent connection makes room, or accepting rests.
          return rest();
        }
      } catch (...) {
        // Out of memory: the connection that came is lost.
      }
      accept();
    });
    accepting_ = true;
  } catch (...) {
    rest();
  }
}

void Engine::rest() {
  rest_.expires_after(kRest);
  rest_.async_wait([this](beast::error_code error) {
    if (!error) accept();
  });
  accepting_ = true;
}

void Engine::take(tcp::socket socket) {
  // One goes for each that comes, when one can; when none can, as when those that could have spoken and not
  // been read yet, this one is kept beyond the bound.
  if (connections_.size() >= mostConnections_) makeRoom();
  auto connection = std::make_shared<Connection>(*this, std::move(socket));
  connections_.push_back(connection);
  try {
    connection->begin(std::prev(connections_.end()));
  } catch (...) {
    connection->close();
  }
}

void Engine::takeWaiting() {
  for (size_t count = 0; count < kTakenAtOnce; ++count) {
    if (!roomCanBeMade()) return;
    tcp::socket socket(io_);
    beast::error_code error;
    acceptor_.accept(socket, error);
    if (error) return;
    take(std::move(socket));
  }
}

bool Engine::roomCanBeMade() const {
  if (connections_.size() < mostConnections_) return true;
  return connections_.size() < mostConnections_ + mostConnections_ / 8 && whichGoes(keptOfAll());
}

std::vector<Kept> Engine::keptOfAll() const {
  std::vector<Kept> kept;
  kept.reserve(connections_.size());
  for (const auto& connection : connections_) kept.push_back(connection->kept());
  return kept;
}

bool Engine::keylessWithinShare() const {
  const auto held = std::ranges::count_if(connections_, [](const auto& each) {
    const auto kept = each->kept();
    return kept.inHand && !kept.keyed;
  });
  return serving::keylessWithinShare(held, mostConnections_);
}

bool Engine::makeRoom() {
  auto kept = keptOfAll();
  std::vector<Connection*> which;
  which.reserve(connections_.size());
  for (const auto& connection : connections_) which.push_back(connection.get());
  // Whether a connection has spoken is asked of its socket only when it would go.
  while (const auto going = whichGoes(kept)) {
    if (!which[*going]->unheard()) {
      which[*going]->close();
      return true;
    }
    kept[*going].unheard = true;
  }
  return false;
}

void Engine::cutAll() {
  while (!connections_.empty()) connections_.front()->close();
}

}  // namespace vexa::localapi::serving
