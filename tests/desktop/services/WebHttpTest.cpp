/*
 * Sends real requests to two servers on the local machine: one whose address is given to WebHttp
 * as trusted, and one that is a stranger to it. Both offer the same routes, and /echo returns what
 * arrived, so the tests can see which method, headers and body went over the wire, also after
 * redirects. Each request passes through once(), which checks when and how often the callback runs
 * and finishes the background work to get the result.
 */
#include <latch>

#include <httplib.h>

#include "../support/DesktopTest.h"
#include "desktop/services/Disk.h"
#include "host/value/Json.h"

namespace vexa::desktop {
namespace {

using namespace std::chrono_literals;

// /echo describes the request, /say answers with its "status" and "body", /go redirects with its "status"
// "to" an address, /loop to itself, /cut breaks off, and /silent never answers.
class Server {
 public:
  Server() {
    route("/echo", [](const auto& request, auto& response) {
      const Map parts;
      for (const auto& [name, part] : request.files) parts.put(name, Array{part.content, part.content_type});
      response.body = toJson(Map{{"ec", 0},
                                 {"method", request.method},
                                 {"type", request.get_header_value("Content-Type")},
                                 {"bearer", request.get_header_value("Authorization")},
                                 {"key", request.get_header_value("X-Key")},
                                 {"body", request.body},
                                 {"parts", parts}});
    });
    route("/say", [](const auto& request, auto& response) {
      response.status = std::stoi(request.get_param_value("status"));
      response.body = request.get_param_value("body");
    });
    route("/go", [](const auto& request, auto& response) {
      response.set_redirect(request.get_param_value("to"), std::stoi(request.get_param_value("status")));
    });
    route("/loop", [](const auto&, auto& response) { response.set_redirect("/loop", 307); });
    route("/cut", [](const auto&, auto& response) {
      // Announces 100 bytes and sends 8. Those 8 are complete JSON, so the missing length is the
      // one sign that the answer was cut.
      response.set_content_provider(100, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
        sink.write(R"({"ec":0})", 8);
        return false;
      });
    });
    // Holds a thread of the server until the destructor releases the latch.
    route("/silent", [this](const auto&, auto&) { stopping_.wait(); });

    server_.set_keep_alive_max_count(1);
    url = fmt::format("http://127.0.0.1:{}", server_.bind_to_any_port("127.0.0.1"));
    // The port is bound already, and the loop below waits until the server runs, so url can be
    // used as soon as the constructor returns.
    thread_ = std::jthread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~Server() {
    // The latch has to open before the server stops, since a handler still waiting in /silent
    // would keep its thread from ending.
    stopping_.count_down();
    server_.stop();
  }

  std::string url;

 private:
  void route(const char* path, const httplib::Server::Handler& handler) {
    server_.Get(path, handler).Post(path, handler);
  }

  std::latch stopping_{1};
  httplib::Server server_;
  // Declared last and so destroyed first: the thread is joined while the server and the latch
  // still exist.
  std::jthread thread_;
};

class Wire : public DesktopTest {
 protected:
  Wire() { session.signIn({"10001", "s3cret"}); }

  // Every request completes once, and never inside the call that sent it.
  template <typename Result>
  Result once(const std::function<void(std::function<void(Result)>)>& send) {
    std::vector<Result> results;
    send([&](Result result) { results.push_back(result); });
    // Checked before the background work is finished, so a callback that ran inside the call is
    // caught here.
    EXPECT_EQ(results.size(), 0);
    background.finish();
    EXPECT_EQ(results.size(), 1);
    // at() throws if no result came, where an index would read past the end.
    return results.at(0);
  }
  HttpOutcome post(const std::string& url, const Value& parameters = {}) {
    return once<HttpOutcome>([&](auto done) { http.post(url, parameters, done); });
  }
  HttpOutcome upload(const std::string& url, const std::string& path) {
    return once<HttpOutcome>([&](auto done) { http.upload(url, {{"index", 7}}, {{"photo", path}}, done); });
  }
  bool download(const std::string& url, const std::string& path) {
    return once<bool>([&](auto done) { http.download(url, path, done); });
  }

  // The order matters: api must have its url before http is built, and http is given the members
  // declared above it.
  Server api;
  Server stranger;
  Background background;
  Network network{background};
  AppFiles files{background, folder / "files", folder / "assets"};
  FilePreferences store{folder / "session.json", {}};
  Session session{store};
  WebHttp http{background, network, files, session, {api.url + "/"}};
};

TEST_F(Wire, CarriesTheParametersAsAJsonObject) {
  const auto echo = post(api.url + "/echo", Map{{"name", "小满"}, {"count", 20}}).answer;
  EXPECT_EQ(echo["type"], "application/json");
  EXPECT_EQ(echo["body"], R"({"name":"小满","count":20})");
  // Both missing parameters and an empty table are sent as an empty object, not as null or an
  // array.
  EXPECT_EQ(post(api.url + "/echo").answer["body"], "{}");
  EXPECT_EQ(post(api.url + "/echo", Table()).answer["body"], "{}");
}

TEST_F(Wire, GivesTheSessionToTheTrustedHostsOnlyAlsoAfterARedirect) {
  // Builds an address on the first server that redirects to /echo on the second one.
  const auto via = [](const Server& from, int status, const Server& to) {
    return fmt::format("{}/go?status={}&to={}/echo", from.url, status, to.url);
  };
  // A 307 repeats the POST, while a 302 goes on as a GET. The token follows the host at the end of
  // the redirect, not the one first asked. The last case reaches the same server and port under
  // another name, which is not a trusted one.
  const std::tuple<std::string, const char*, const char*> cases[] = {
      {api.url + "/echo", "POST", "Bearer s3cret"},
      {stranger.url + "/echo", "POST", ""},
      {via(api, 307, api), "POST", "Bearer s3cret"},
      {via(api, 302, api), "GET", "Bearer s3cret"},
      {via(api, 307, stranger), "POST", ""},
      {via(api, 302, stranger), "GET", ""},
      {"http://localhost" + api.url.substr(api.url.rfind(':')) + "/echo", "POST", ""},
  };
  for (const auto& [url, method, bearer] : cases) {
    const auto echo = post(url).answer;
    EXPECT_EQ(echo["method"], method) << url;
    EXPECT_EQ(echo["bearer"], bearer) << url;
  }

  session.signOut();
  EXPECT_EQ(post(api.url + "/echo").answer["bearer"], "");
}

TEST_F(Wire, GivesAnOriginsHeadersToItAloneAlsoAfterARedirect) {
  // These headers belong to one origin and are independent of the session. They must also appear
  // when a stranger redirects to that origin, and be dropped on the way from it to a stranger.
  network.addHeaders(QUrl(QString::fromStdString(api.url)), {{"X-Key", "k3y"}});
  const auto via = [](const Server& from, int status, const Server& to) {
    return fmt::format("{}/go?status={}&to={}/echo", from.url, status, to.url);
  };
  const std::pair<std::string, const char*> cases[] = {
      {api.url + "/echo", "k3y"},
      {stranger.url + "/echo", ""},
      {via(api, 307, api), "k3y"},
      {via(api, 307, stranger), ""},
      {via(stranger, 302, api), "k3y"},
      {via(api, 302, stranger), ""},
      {"http://localhost" + api.url.substr(api.url.rfind(':')) + "/echo", ""},
  };
  for (const auto& [url, key] : cases) EXPECT_EQ(post(url).answer["key"], key) << url;

  // Pictures and clips are fetched alike.
  const auto path = files.rootPath() + "/echo.json";
  // Here /echo's description of the request is what gets saved, so the header can be read back
  // from the file.
  ASSERT_TRUE(download(api.url + "/echo", path));
  EXPECT_EQ(parseJson(readFile(path).value_or("")).value_or(Value())["key"], "k3y");
}

TEST_F(Wire, KeepsTheAnswerOfAFailureWhateverItsStatus) {
  for (const int status : {200, 401, 404, 500}) {
    const auto outcome =
        post(fmt::format(R"({}/say?status={}&body={{"ec":7,"errmsg":"no"}})", api.url, status));
    // An "ec" other than 0 is a failure even with status 200, and its message has to reach the
    // caller. The reverse holds too: "ec" 0 does not make a success of a status 500, as checked
    // after the loop.
    EXPECT_FALSE(outcome.success) << status;
    EXPECT_EQ(outcome.error["errmsg"], "no") << status;
  }
  EXPECT_FALSE(post(api.url + R"(/say?status=500&body={"ec":0})").success);
}

TEST_F(Wire, ReportsNoConnectionForAnythingButAWholeAnswer) {
  // The file holds a valid answer, so following a file address, directly or by a redirect, would
  // look like a success.
  writeFile(folder / "answer", R"({"ec":0})");
  const auto file = "file://" + (folder / "answer").string();
  for (const auto& url :
       {api.url + "/say?status=200&body=html", api.url + "/cut", api.url + "/loop", file,
        api.url + "/go?status=302&to=" + file, std::string("http://127.0.0.1:1"), std::string()}) {
    const auto outcome = post(url);
    // The answer stays absent in each of these cases, so a caller cannot take part of a body for a
    // reply.
    EXPECT_TRUE(outcome.answer.isAbsent()) << url;
    EXPECT_EQ(outcome.error["errmsg"], "网络连接失败") << url;
  }
}

TEST_F(Wire, GivesUpAfterTooLongASilence) {
  // A separate Network with a limit of 20ms, so that the test need not wait for the usual one.
  Network impatient(background, 20ms);
  const Network::Request request{QUrl(QString::fromStdString(api.url + "/silent"))};
  EXPECT_FALSE(once<std::optional<Network::Response>>([&](auto done) { impatient.send(request, done); }));
}

TEST_F(Wire, UploadsMediaFilesAndNoOthers) {
  const auto photo = files.newMediaPath(".jpg");
  // The line break and dashes resemble the start of a multipart boundary and must arrive as part
  // of the content.
  writeFile(photo, "pixels\r\n--");
  // The 307 makes the client send the body a second time, so the file has to be available for
  // both.
  const auto echo = upload(api.url + "/go?status=307&to=/echo", photo).answer;
  // The number arrives as the text "7" without a type; the type of the photo follows from its
  // ending.
  EXPECT_EQ(echo["parts"],
            Value(Map{{"index", Array{"7", ""}}, {"photo", Array{"pixels\r\n--", "image/jpeg"}}}));
  EXPECT_EQ(echo["bearer"], "Bearer s3cret");

  EXPECT_FALSE(upload(api.url + "/echo", folder / "session.json").success);
}

TEST_F(Wire, DownloadsOnlyWholeFilesAndOnlyIntoTheRoot) {
  const auto path = files.rootPath() + "/areas/1.txt";
  EXPECT_TRUE(download(api.url + "/say?status=200&body=first", path));
  // Neither the broken download nor the 404 may touch the file that an earlier download completed,
  // so "first" must still be there.
  EXPECT_FALSE(download(api.url + "/cut", path));
  EXPECT_FALSE(download(api.url + "/say?status=404&body=gone", path));
  EXPECT_EQ(readFile(path), "first");

  EXPECT_FALSE(download(api.url + "/echo", files.rootPath() + "/../outside"));
  EXPECT_FALSE(std::filesystem::exists(folder / "outside"));
}

}  // namespace
}  // namespace vexa::desktop
