#pragma once

#include <deque>
#include <map>

#include "host/services/Http.h"
#include "support/host/MemoryServices.h"

namespace vexa::test {

// A network whose requests wait until the test answers them, in any order. A request is named by the end
// of its address; the oldest that waits is meant, unless `skip` passes over some. Naming none throws.
class ScriptedApi : public Http {
 public:
  struct Request {
    std::string url;
    // As the server would read them.
    Value parameters;
    std::vector<UploadFile> files;
  };

  // `settle` runs after every answer.
  ScriptedApi(Clock& clock, MemoryFiles& files, Action settle);

  // Every request so far, answered or not.
  std::vector<Request> sent(std::string_view path = {}) const;
  // The parameters of the latest.
  Value last(std::string_view path) const;
  size_t waiting(std::string_view path = {}) const;

  // {"ec": 0, "data": data}
  void succeed(std::string_view path, const Value& data = Map(), size_t skip = 0);
  // {"ec": code, "errmsg": message, "data": data}
  void fail(std::string_view path, std::string_view message, int code = 1, const Value& data = {});
  void disconnect(std::string_view path, size_t skip = 0);
  // Any body. For a download it becomes the file.
  void answer(std::string_view path, std::string_view body, size_t skip = 0);
  // From now on these succeed by themselves, at the end of the turn.
  void always(std::string path, Value data);

  void post(const std::string& url, const Value& parameters, HttpCompletion done) override;
  void upload(const std::string& url, const Map& fields, const std::vector<UploadFile>& files,
              HttpCompletion done) override;
  void download(const std::string& url, const std::string& path, std::function<void(bool)> done) override;

 private:
  using Completion = std::function<void(const std::optional<std::string>& body)>;
  struct Pending {
    std::string url;
    Completion complete;
  };

  void send(Request request, Completion complete);
  void complete(std::string_view path, size_t skip, const std::optional<std::string>& body);

  Clock& clock_;
  MemoryFiles& files_;
  Action settle_;
  std::vector<Request> sent_;
  std::deque<Pending> pending_;
  std::map<std::string, Value> standing_;
};

// For writing answers in tests; throws for text that is not JSON.
Value json(std::string_view text);

}  // namespace vexa::test
