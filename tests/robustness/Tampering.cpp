/*
 * Supplies the means to spoil what a page receives. TamperedApi forwards requests to the app's web
 * layer and hands the outcomes of posts and uploads to a replaceable relay. One recursive walk,
 * changedAt, serves for altering answers, copying them and listing their fields.
 */
#include "Tampering.h"

#include "host/value/Json.h"

namespace vexa::test {
namespace {

using Change = std::function<Value(const std::string&, const Value&)>;

// Works from the inside out, so the change sees a container whose items are already changed. For
// {"list": [{"userId": "1"}]} it is called with ".list[].userId", ".list[]" and ".list". A map at
// the root is rebuilt but not offered to the change.
Value changedAt(const std::string& field, const Value& value, const Change& change) {
  if (value.isMap()) {
    const Map copy;
    for (const auto& [key, inner] : value.map()) copy.put(key, changedAt(field + "." + key, inner, change));
    return field.empty() ? copy : change(field, copy);
  }
  if (!value.isArray()) return change(field, value);
  const Array copy;
  for (const auto& item : value.array()) copy.add(changedAt(field + "[]", item, change));
  return change(field, copy);
}

// Rebuilds the containers by a walk that changes nothing, so a receiver that alters its answer
// does not reach the stored one.
HttpOutcome copyOf(const HttpOutcome& outcome) {
  const auto copy = [](const Value& value) { return changed(value, [](auto&, auto& same) { return same; }); };
  return {outcome.success, copy(outcome.answer), copy(outcome.error)};
}

// Stops at the first whole repeat that reaches the size, so it may run slightly over. The text
// must not be empty, or the loop would not end.
std::string repeated(std::string_view text, size_t bytes) {
  std::string whole;
  while (whole.size() < bytes) whole += text;
  return whole;
}

}  // namespace

void TamperedApi::post(const std::string& url, const Value& parameters, HttpCompletion done) {
  const auto key = url + toJson(parameters);
  if (const auto known = answers_.find(key); known != answers_.end()) {
    // Posted to the background, so a stored answer does not arrive inside the call to post. The
    // relay is looked up on delivery, so one set in the meantime applies.
    return app_->background().post([this, outcome = known->second, done] { relay(copyOf(outcome), done); });
  }
  app_->web().post(url, parameters, [this, key, done](const HttpOutcome& outcome) {
    // Stored before the relay sees it, so the store holds unspoilt answers. Failures are not kept.
    if (remembers && outcome.success) answers_[key] = outcome;
    relay(copyOf(outcome), done);
  });
}

void TamperedApi::upload(const std::string& url, const Map& fields, const std::vector<UploadFile>& files,
                         HttpCompletion done) {
  // Uploads pass through the relay but are not stored, while downloads below bypass both.
  app_->web().upload(url, fields, files, [this, done](const HttpOutcome& outcome) { relay(outcome, done); });
}

void TamperedApi::download(const std::string& url, const std::string& path, std::function<void(bool)> done) {
  app_->web().download(url, path, std::move(done));
}

HttpOutcome refusal() {
  // The HTTP status is 200 and the error is in the body, so the page has to read the answer to
  // notice the refusal.
  return HttpOutcome::of(200, R"({"ec": 500, "errmsg": "服务繁忙"})");
}

std::vector<std::string> fieldsOf(const Value& answer) {
  std::set<std::string> fields;
  // Uses the walk for its visits and drops the result. The set merges the repeats that come from
  // the items of a list.
  changed(answer, [&](const std::string& field, const Value& value) {
    fields.insert(field);
    return value;
  });
  return {fields.begin(), fields.end()};
}

Value changed(const Value& answer, const Change& change) {
  return changedAt("", answer, change);
}

std::array<Value, 2> wrongKindsFor(const Value& value) {
  if (value.isMap()) return {Array{1, "a"}, "a"};
  if (value.isArray()) return {Map{{"a", 1}}, 7};
  if (value.isText()) return {Map{{"a", 1}}, -1e300};
  // Reached by numbers, flags and the empty value. 1e300 is still a number, but one that no
  // built-in integer type can hold.
  return {"a", 1e300};
}

const std::vector<std::string>& hostileTexts() {
  // In turn: nothing, a very long text, bytes that are not valid UTF-8, right-to-left writing with
  // an override, and characters special to formats and patterns.
  static const std::vector<std::string> texts{
      "",
      repeated("很长的一句话 long words ", 100'000),
      "\xff\xe4\xbd broken \xf0\x9f",
      "\u202eمرحبا بالعالم שלום\u202c",
      "%s%n%1 {} {0} [( ^$.*+? \\ \n\t",
  };
  return texts;
}

}  // namespace vexa::test
