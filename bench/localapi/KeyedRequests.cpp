// How many requests with the key the local API answers a second, and how long the slowest of them wait, for
// 200 clients that each ask on a connection of their own as soon as their last answer came: `requests_per_s`
// and `p99_ms`. The request is a profile's, read in the database's turn.

#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "localapi/LocalApi.h"

namespace vexa {
namespace {

using Clock = std::chrono::steady_clock;
// Each client is a thread with one blocking connection, so this is also the highest number of
// requests under way at once.
constexpr int kClients = 200;
constexpr auto kLength = std::chrono::seconds(3);

// The caller owns the descriptor and closes it. -1 stands for a connection that was not made, and
// the client loop counts it as a failure on its next turn.
int connectedTo(int port) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
  ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
  if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return socket;
  ::close(socket);
  return -1;
}

// Reads one whole answer; false when the connection fails or falls silent for a second.
bool readAnswer(int socket, std::string& buffer) {
  buffer.clear();
  char chunk[16 << 10];
  pollfd readable{socket, POLLIN, 0};
  // The second is counted afresh for each wait, so a long answer may take longer as long as its
  // parts keep coming.
  while (::poll(&readable, 1, 1000) > 0) {
    const auto received = ::recv(socket, chunk, sizeof chunk, 0);
    if (received <= 0) return false;
    buffer.append(chunk, received);
    // An answer is whole when the buffer holds the headers, the four bytes of the blank line and
    // the announced body: with `end` at 120 and a length of 50, at 174 bytes. The number starts 16
    // characters into the header, and stoul stops at the line end. The test for `end` comes first,
    // so a length that is still cut short is never read.
    const auto end = buffer.find("\r\n\r\n");
    const auto length = buffer.find("Content-Length: ");
    if (end != std::string::npos && length != std::string::npos &&
        buffer.size() >= end + 4 + std::stoul(buffer.substr(length + 16)))
      return buffer.starts_with("HTTP/1.1 200 ");
  }
  return false;
}

void KeyedRequests(benchmark::State& state) {
  QTemporaryDir folder;
  localapi::LocalApi api({.dataFolder = folder.path().toStdString(), .log = [](std::string_view) {}});
  const auto base = api.baseUrl();
  // The port is what follows the last colon of the base address.
  const int port = std::stoi(base.substr(base.rfind(':') + 1));
  // Built once and only read by the clients. The doubled braces come out as `{}`, the two bytes
  // that Content-Length announces.
  const auto request = fmt::format(
      "POST /vexa/user/profile/info HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nX-Vexa-Key: {}\r\n"
      "Authorization: Bearer {}\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n{{}}",
      port, api.requestHeaders().at("X-Vexa-Key"), api.openSession("10001"));

  for (auto _ : state) {
    std::atomic<bool> done = false;
    std::atomic<int> failures = 0;
    // One list for each client, made before the threads start, so that they record without a lock
    // and their references stay valid.
    std::vector<std::vector<double>> waits(kClients);
    {
      // The threads join where this block ends, so the lists are complete before they are read
      // below. `done` has to be set inside the block, or the join would wait for ever.
      std::vector<std::jthread> clients;
      for (auto& mine : waits) {
        clients.emplace_back([&] {
          std::string answer;
          int socket = connectedTo(port);
          while (!done) {
            const auto asked = Clock::now();
            const bool answered =
                socket >= 0 &&
                ::send(socket, request.data(), request.size(), MSG_NOSIGNAL) == ssize_t(request.size()) &&
                readAnswer(socket, answer);
            // A failed connection may still hold part of an answer, so it is replaced, not used
            // again. The failed request leaves no wait in the list.
            if (!answered) {
              ++failures;
              ::close(socket);
              socket = connectedTo(port);
              continue;
            }
            mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - asked).count());
          }
          ::close(socket);
        });
      }
      std::this_thread::sleep_for(kLength);
      done = true;
    }
    std::vector<double> all;
    for (const auto& mine : waits) all.insert(all.end(), mine.begin(), mine.end());
    std::ranges::sort(all);
    state.counters["requests_per_s"] = all.size() / std::chrono::duration<double>(kLength).count();
    // Of 500 sorted waits this takes index 495. The index stays below the size for any list that
    // is not empty.
    state.counters["p99_ms"] = all.empty() ? 0 : all[all.size() * 99 / 100];
    state.counters["failures"] = failures.load();
  }
}
// One iteration already lasts `kLength`. Real time is reported because the measuring thread sleeps
// through nearly all of it.
BENCHMARK(KeyedRequests)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace vexa
