/*
 * Runs a real LocalApi in the test process and talks to it over HTTP, as the tests' clients do. A
 * ServedWorld owns the Qt application, a temporary folder and the server on it, and its Client
 * objects open a new connection for each request and parse the JSON that comes back. The remaining
 * helpers watch the process from outside: one measures what is answered beside a slow request, one
 * stops a child ffmpeg through signals, and one reads the memory in use. The last two rely on
 * Linux's /proc.
 */
#include "ServedWorld.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

#include <httplib.h>
#include <signal.h>
#include <unistd.h>

#include "host/value/Json.h"

#ifdef __SANITIZE_ADDRESS__
// From the address sanitizer's runtime.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace vexa::localapi {
namespace {

// Making a clip can take a while on a busy machine.
constexpr int kPatienceSeconds = 120;

httplib::Client connect(const std::string& baseUrl, const std::string& session,
                        const std::map<std::string, std::string>& headers) {
  httplib::Client client(baseUrl);
  // Without this, small writes may be held back for an acknowledgement, which would blur the tests
  // that measure time.
  client.set_tcp_nodelay(true);
  client.set_read_timeout(kPatienceSeconds);
  client.set_default_headers({headers.begin(), headers.end()});
  if (!session.empty()) client.set_bearer_token_auth(session);
  return client;
}

Value answerOf(const httplib::Result& result) {
  // No connection and a body that is not JSON both give an empty Value. The HTTP status is not
  // looked at.
  return result ? parseJson(result->body).value_or(Value()) : Value();
}

}  // namespace

Value Client::postText(const std::string& path, const std::string& body) const {
  return answerOf(connect(baseUrl_, session_, headers_).Post("/vexa/" + path, body, "application/json"));
}

Value Client::post(const std::string& path, const Map& parameters) const {
  return postText(path, toJson(parameters));
}

Value Client::upload(const std::string& path, const std::string& bytes) const {
  const httplib::MultipartFormDataItems form{
      {"fileblock", bytes, "../../file.jpg", "application/octet-stream"}};
  return answerOf(connect(baseUrl_, session_, headers_).Post("/vexa/" + path, form));
}

int64_t Client::code(const std::string& path, const Map& parameters) const {
  return post(path, parameters)["ec"].whole(-1);
}

Value Client::data(const std::string& path, const Map& parameters) const {
  const auto answer = post(path, parameters);
  // An expectation and not an assertion, so the test goes on after a failure with whatever "data"
  // holds.
  EXPECT_EQ(answer["ec"], 0) << path << ": " << answer;
  return answer["data"];
}

Client::Download Client::get(std::string address, const std::string& range) const {
  // Answers hold whole addresses, but the HTTP client wants a path. It is sent without the
  // session, so it shows what anyone can fetch.
  if (address.starts_with(baseUrl_)) address.erase(0, baseUrl_.size());
  httplib::Headers headers;
  if (!range.empty()) headers.emplace("Range", range);
  const auto result = connect(baseUrl_, "", headers_).Get(address, headers);
  // A failed connection leaves the status at 0, which no real answer has.
  if (!result) return {};
  return {result->status, result->get_header_value("Content-Type"), result->body};
}

Value Client::stylise(const Value& picture, const std::string& scene) const {
  const Map poll{{"guid", data("shell/create", {{"guid", picture}, {"scene", scene}})["orgGuid"]}};
  // The first poll must find the job still running, so the second is the one that gives the
  // outcome.
  EXPECT_EQ(code("shell/result", poll), 10001);
  return post("shell/result", poll);
}

struct ServedWorld::Surroundings {
  // QGuiApplication keeps references to argc and argv, so they are members declared before it and
  // outlive it.
  int argc = 1;
  char name[6] = "tests";
  char* argv[2] = {name, nullptr};
  QGuiApplication application{argc, argv};
  QTemporaryDir folder;
};

ServedWorld::ServedWorld() {
  // The platform is chosen when the application is constructed, so the environment must be set
  // before that. Offscreen needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qunsetenv("QT_QPA_PLATFORMTHEME");
  surroundings_ = std::make_unique<Surroundings>();
  folder = surroundings_->folder.path().toStdString();
  restart();
}

ServedWorld::~ServedWorld() {
  // Members are destroyed in reverse order, which would remove the application and the folder
  // while the server still runs. It therefore goes first.
  api.reset();
}

void ServedWorld::restart() {
  // Needed before the next line, which would otherwise construct the new server while the old one
  // still has the folder open.
  api.reset();
  api = std::make_unique<LocalApi>(LocalApi::Options{
      .dataFolder = folder, .smsCode = "246810", .onSms = [this](std::string phone, std::string code) {
        textMessages.push_back(phone + ":" + code);
      }});
}

std::vector<std::string> column(const Value& list, std::initializer_list<std::string_view> keys) {
  std::vector<std::string> texts;
  for (auto item : list.items()) {
    // The inner value is copied before the assignment, so that it is not read from the very item
    // being replaced.
    for (const auto key : keys) item = Value(item[key]);
    texts.push_back(item.toText());
  }
  return texts;
}

bool allDifferent(const std::vector<std::string>& texts) {
  // The set drops repeats: a, b, a leaves 2 of 3 texts. An empty list counts as all different.
  return std::set(texts.begin(), texts.end()).size() == texts.size();
}

Beside askBeside(const Client& client, const std::function<Value()>& slow) {
  using Clock = std::chrono::steady_clock;
  Beside beside;
  std::atomic<bool> answered = false;
  const std::jthread asker([&] {
    beside.began = Clock::now();
    beside.answer = slow();
    beside.ended = Clock::now();
    // Stored last: once the loop below sees it, the times and the answer written before it can be
    // read without a lock. `others` belongs to the calling thread alone.
    answered = true;
  });
  while (!answered) {
    const auto asked = Clock::now();
    EXPECT_EQ(client.code("user/profile/info"), 0);
    // The last of these may be answered after the slow one has ended, so whoever counts them has
    // to compare the times.
    beside.others.emplace_back(asked, Clock::now());
  }
  return beside;
}

Value gotoParameters(const Value& gotoString) {
  return parseJson(gotoString.text()).value_or(Value())["goto"]["param"];
}

namespace {

// A child of this process that runs ffmpeg; 0 when there is none.
int encoderProcess() {
  std::error_code error;
  for (std::filesystem::directory_iterator entry("/proc", error), end; !error && entry != end;
       entry.increment(error)) {
    // "PID (NAME) STATE PARENT ..."
    std::ifstream stat(entry->path() / "stat");
    std::string line;
    // A process can end between being listed and being read, and many entries of /proc are no
    // processes; both are passed over.
    if (!std::getline(stat, line)) continue;
    const auto name = line.find(" (ffmpeg) ");
    if (name == std::string::npos) continue;
    int parent = 0;
    // The match is 10 characters long, and the state and a space add 2. In "71 (ffmpeg) S 40 ..."
    // it is found at 2, so reading starts at 14, with the parent 40.
    std::istringstream(line.substr(name + 12)) >> parent;
    // Only a direct child counts, so an ffmpeg of another test run is left alone. stoi stops at
    // the space after the process id.
    if (parent == ::getpid()) return std::stoi(line);
  }
  return 0;
}

}  // namespace

HeldEncoder::HeldEncoder() {
  for (const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
       std::chrono::steady_clock::now() < until; std::this_thread::sleep_for(std::chrono::milliseconds(2))) {
    const int found = encoderProcess();
    // The process may have ended since it was found; then kill fails and the search goes on. After
    // a minute process_ is still 0, so tests have to ask held().
    if (found && ::kill(found, SIGSTOP) == 0) {
      process_ = found;
      return;
    }
  }
}

HeldEncoder::~HeldEncoder() {
  // A stopped ffmpeg would never finish, and whoever waits for its clip would hang. The check
  // matters, as kill with 0 signals the whole process group.
  if (process_) ::kill(process_, SIGCONT);
}

size_t memoryHeld() {
#ifdef __SANITIZE_ADDRESS__
  return __sanitizer_get_current_allocated_bytes();
#else
  size_t pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  // statm counts in pages, the second number being those in physical memory: 1000 pages of 4096
  // bytes are 4096000 bytes.
  return resident * ::sysconf(_SC_PAGESIZE);
#endif
}

}  // namespace vexa::localapi
