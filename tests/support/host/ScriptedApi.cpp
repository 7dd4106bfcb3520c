/*
 * Holds requests until a test answers them, and keeps a record of those sent. Posts, downloads and
 * uploads of media files go to send, which either schedules a standing answer or queues the
 * request. The test's answers go to complete, which takes one request from the queue, runs its
 * completion and then settle. A body of nullopt stands for a lost connection.
 */
#include "support/host/ScriptedApi.h"

#include <stdexcept>

#include "host/value/Json.h"

namespace vexa::test {
namespace {

std::string envelope(const Value& data) {
  return toJson(Map{{"ec", 0}, {"data", data}});
}

// The trip through JSON leaves what a server could read, and cuts the tie to the caller's own map.
Value asReceived(const Value& parameters) {
  return json(toJson(parameters)).map();
}

// Any body arrives with status 200, also one from fail, whose error is in ec.
auto completing(HttpCompletion done) {
  return [done](const std::optional<std::string>& body) {
    done(body ? HttpOutcome::of(200, *body) : HttpOutcome::noConnection());
  };
}

}  // namespace

Value json(std::string_view text) {
  const auto value = parseJson(text);
  if (!value) throw std::invalid_argument("not JSON: " + std::string(text));
  return *value;
}

ScriptedApi::ScriptedApi(Clock& clock, MemoryFiles& files, Action settle)
    : clock_(clock), files_(files), settle_(std::move(settle)) {}

std::vector<ScriptedApi::Request> ScriptedApi::sent(std::string_view path) const {
  auto requests = sent_;
  std::erase_if(requests, [&](const Request& request) { return !request.url.ends_with(path); });
  return requests;
}

Value ScriptedApi::last(std::string_view path) const {
  const auto requests = sent(path);
  if (requests.empty()) throw std::logic_error("nothing was sent to " + std::string(path));
  return requests.back().parameters;
}

size_t ScriptedApi::waiting(std::string_view path) const {
  return std::ranges::count_if(pending_, [&](const Pending& request) { return request.url.ends_with(path); });
}

void ScriptedApi::succeed(std::string_view path, const Value& data, size_t skip) {
  complete(path, skip, envelope(data));
}

void ScriptedApi::fail(std::string_view path, std::string_view message, int code, const Value& data) {
  complete(path, 0, toJson(Map{{"ec", code}, {"errmsg", message}, {"data", data}}));
}

void ScriptedApi::disconnect(std::string_view path, size_t skip) {
  complete(path, skip, std::nullopt);
}

void ScriptedApi::answer(std::string_view path, std::string_view body, size_t skip) {
  complete(path, skip, std::string(body));
}

void ScriptedApi::always(std::string path, Value data) {
  standing_.insert_or_assign(std::move(path), std::move(data));
}

void ScriptedApi::post(const std::string& url, const Value& parameters, HttpCompletion done) {
  send({url, asReceived(parameters)}, completing(std::move(done)));
}

void ScriptedApi::upload(const std::string& url, const Map& fields, const std::vector<UploadFile>& files,
                         HttpCompletion done) {
  // One file that is not media fails the whole upload: it is not recorded as sent, and the failure
  // comes through the clock.
  if (std::ranges::all_of(files, [&](const UploadFile& file) { return files_.isMedia(file.path); })) {
    return send({url, asReceived(fields), files}, completing(std::move(done)));
  }
  clock_.schedule({.tick = [done](bool) { done(HttpOutcome::noConnection()); }});
}

void ScriptedApi::download(const std::string& url, const std::string& path, std::function<void(bool)> done) {
  send({url}, [this, path, done](const std::optional<std::string>& body) {
    // The file is in place before done runs, and untouched when the connection is lost.
    if (body) files_.contents[path] = *body;
    done(body.has_value());
  });
}

void ScriptedApi::send(Request request, Completion complete) {
  sent_.push_back(request);
  // Tried in the map's order, and the first that fits wins. Requests already waiting when always
  // is called go on waiting.
  for (const auto& [path, data] : standing_) {
    if (!request.url.ends_with(path)) continue;
    clock_.schedule({.tick = [complete, body = envelope(data)](bool) { complete(body); }});
    return;
  }
  pending_.push_back({std::move(request.url), std::move(complete)});
}

void ScriptedApi::complete(std::string_view path, size_t skip, const std::optional<std::string>& body) {
  // skip goes down just for requests that match: with 1, the first match sees 1 and is passed
  // over, the second sees 0 and is taken.
  const auto found = std::ranges::find_if(
      pending_, [&](const Pending& request) { return request.url.ends_with(path) && skip-- == 0; });
  if (found == pending_.end()) throw std::logic_error("no request waits at " + std::string(path));
  // Moved out and erased first, because the completion may send another request, and a push to the
  // deque would make found invalid.
  const Completion completion = std::move(found->complete);
  pending_.erase(found);
  completion(body);
  settle_();
}

}  // namespace vexa::test
