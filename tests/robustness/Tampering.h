#pragma once

#include "support/drive/HeadlessApp.h"

namespace vexa::test {

// A network that fetches the local API's true answers, and lets a test decide what the page gets, and when.
class TamperedApi : public Http {
 public:
  // Gets a copy of the true outcome.
  std::function<void(HttpOutcome, HttpCompletion)> relay = [](auto outcome, auto done) { done(outcome); };
  // A request that comes again gets its first answer, whatever has been deleted on the server since.
  bool remembers = false;

  void connect(desktop::App& app) { app_ = &app; }

  void post(const std::string& url, const Value& parameters, HttpCompletion done) override;
  void upload(const std::string& url, const Map& fields, const std::vector<UploadFile>& files,
              HttpCompletion done) override;
  void download(const std::string& url, const std::string& path, std::function<void(bool)> done) override;

 private:
  desktop::App* app_ = nullptr;
  std::map<std::string, HttpOutcome> answers_;
};

HttpOutcome refusal();

// The places in an answer, such as "data.list[].name": the items of a list share theirs.
std::vector<std::string> fieldsOf(const Value& answer);
// A copy in which `change` has replaced the value at each place.
Value changed(const Value& answer,
              const std::function<Value(const std::string& field, const Value&)>& change);

// Two different values that the field's reader does not expect.
std::array<Value, 2> wrongKindsFor(const Value& value);
const std::vector<std::string>& hostileTexts();

}  // namespace vexa::test
