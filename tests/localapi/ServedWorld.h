#pragma once

#include <chrono>
#include <functional>

#include <gmock/gmock.h>

#include "host/value/Value.h"
#include "localapi/LocalApi.h"

namespace vexa::localapi {

// One user's side of the wire, over real HTTP.
class Client {
 public:
  struct Download {
    int status = 0;
    std::string contentType;
    std::string body;
  };

  Client(std::string baseUrl, std::string session, std::map<std::string, std::string> headers)
      : baseUrl_(std::move(baseUrl)), session_(std::move(session)), headers_(std::move(headers)) {}

  // `path` is what follows "/vexa/". These give the whole answer.
  Value post(const std::string& path, const Map& parameters = {}) const;
  Value postText(const std::string& path, const std::string& body) const;
  Value upload(const std::string& path, const std::string& bytes) const;
  // The answer's "ec".
  int64_t code(const std::string& path, const Map& parameters = {}) const;
  // The answer's "data"; a failure fails the test.
  Value data(const std::string& path, const Map& parameters = {}) const;
  // `address` is a path, or a whole address on this server.
  Download get(std::string address, const std::string& range = {}) const;

  Value profileInfo(const std::string& user = {}) const {
    return data("user/profile/info", {{"remoteId", user}});
  }
  // Polls a stylising job of that picture to its end, and gives the last answer.
  Value stylise(const Value& picture, const std::string& scene) const;

 private:
  std::string baseUrl_;
  std::string session_;
  std::map<std::string, std::string> headers_;
};

// The local API on a fresh folder.
class ServedWorld : public testing::Test {
 protected:
  ServedWorld();
  ~ServedWorld() override;

  void restart();
  Client withSession(const std::string& session) const {
    return {api->baseUrl(), session, api->requestHeaders()};
  }
  Client visitor() const { return withSession(""); }
  Client user(const std::string& id) const { return withSession(api->openSession(id)); }
  Client known() const { return user("10001"); }

  std::filesystem::path folder;
  std::vector<std::string> textMessages;
  std::unique_ptr<LocalApi> api;

 private:
  // The toolkit's application, and the folder's removal.
  struct Surroundings;
  std::unique_ptr<Surroundings> surroundings_;
};

// The text at that path of keys in each item of a list.
std::vector<std::string> column(const Value& list, std::initializer_list<std::string_view> keys);
bool allDifferent(const std::vector<std::string>& texts);
// What this process holds in memory; under the address sanitizer, which keeps freed memory for a while,
// what it has allocated.
size_t memoryHeld();
// What went on beside a slow request: when it began and ended, its answer, and when each of the quick ones
// that were asked meanwhile was asked and answered.
struct Beside {
  using Time = std::chrono::steady_clock::time_point;
  Value answer;
  Time began, ended;
  std::vector<std::pair<Time, Time>> others;

  double seconds() const { return std::chrono::duration<double>(ended - began).count(); }
};
// Sends `slow` on a thread of its own, and the client's profile over and over until it is answered; each of
// those must succeed.
Beside askBeside(const Client& client, const std::function<Value()>& slow);
// Holds the next ffmpeg that this process starts, from when it is seen until the end of the scope, so that
// a clip takes as long as a test needs.
class HeldEncoder {
 public:
  // Waits for one, for a minute at most.
  HeldEncoder();
  ~HeldEncoder();
  HeldEncoder(const HeldEncoder&) = delete;
  HeldEncoder& operator=(const HeldEncoder&) = delete;

  bool held() const { return process_ > 0; }

 private:
  int process_ = 0;
};
// The parameters of a goto string.
Value gotoParameters(const Value& gotoString);

}  // namespace vexa::localapi
