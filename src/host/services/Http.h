#pragma once

#include <string>
#include <vector>

#include "host/runtime/Scope.h"
#include "host/value/Value.h"

namespace vexa {

// How a request ended. `answer` is the server's object, if it sent one; `error` is a map on failure.
struct HttpOutcome {
  bool success = false;
  Value answer;
  Value error;

  // Success is a 2xx status with a JSON object whose "ec" is 0.
  static HttpOutcome of(int status, std::string_view body);
  static HttpOutcome noConnection();
};

using HttpCompletion = std::function<void(const HttpOutcome&)>;

struct UploadFile {
  std::string field;
  std::string path;
};

// The network. Addresses are whole; every request completes exactly once, on the pages' thread, and never
// inside the call that sent it.
class Http {
 public:
  virtual ~Http() = default;

  // `parameters` is a map, a table or absent, and travels as a JSON object.
  virtual void post(const std::string& url, const Value& parameters, HttpCompletion done) = 0;
  // Multipart. A file outside the media folder fails the upload.
  virtual void upload(const std::string& url, const Map& fields, const std::vector<UploadFile>& files,
                      HttpCompletion done) = 0;
  // The file appears, inside the app's own folder, only once it is whole.
  virtual void download(const std::string& url, const std::string& path,
                        std::function<void(bool ok)> done) = 0;
};

// A page's client: resolves paths against its base address, and drops what completes after the page.
class HttpClient {
 public:
  HttpClient(Http& http, Ref<Scope> scope, std::string baseUrl);

  const std::string& baseUrl() const { return baseUrl_; }
  // Parameters that a response cache would leave out of its key. No host here keeps such a cache.
  void addCachePolicyFilterKey(std::string key) { filterKeys_.push_back(std::move(key)); }
  const std::vector<std::string>& cachePolicyFilterKeys() const { return filterKeys_; }

  void post(std::string_view url, const Value& parameters, HttpCompletion done) const;
  void upload(std::string_view url, const Map& fields, const std::vector<UploadFile>& files,
              HttpCompletion done) const;
  void download(std::string_view url, const std::string& path, std::function<void(bool ok)> done) const;

 private:
  std::string resolve(std::string_view url) const;

  Http& http_;
  Ref<Scope> scope_;
  std::string baseUrl_;
  std::vector<std::string> filterKeys_;
};

}  // namespace vexa
