#include "localapi/LocalApi.h"

#include <future>

#include <fmt/format.h>

#include "localapi/api/Api.h"
#include "localapi/content/ContentHost.h"
#include "localapi/store/Folders.h"

namespace vexa::localapi {
namespace {

namespace fs = std::filesystem;

// The folder of the world, its owner's alone, once what lies in it can be opened.
fs::path privateFolder(const fs::path& folder) {
  makeFolder(folder, Privacy::Always);
  checkBesideTheWorld(folder / "world.sqlite");
  return fs::absolute(folder);
}

void toStandardError(std::string_view line) {
  fmt::print(stderr, "{}\n", line);
}

// Until the server takes an answer that comes later, the worker waits for it.
HttpResponse settled(HttpResponse response) {
  if (!response.later) return response;
  auto answered = std::make_shared<std::promise<HttpResponse>>();
  auto answer = answered->get_future();
  response.later([answered](HttpResponse given) { answered->set_value(std::move(given)); });
  return answer.get();
}

}  // namespace

struct LocalApi::Parts {
  Parts(const Options& options, const fs::path& folder, std::unique_ptr<HttpServer> bound)
      : media(folder),
        content(media),
        api(folder / "world.sqlite", media, {bound->baseUrl(), options.pageHost},
            {options.smsCode, options.onSms}, options.seed, options.log ? options.log : toStandardError),
        server(std::move(bound)) {
    server->start(
        [this](const HttpRequest& request) {
          return request.isPost ? api.serve(request) : settled(content.serve(request.path));
        },
        {std::begin(kWebFolders), std::end(kWebFolders)});
  }

  Media media;
  ContentHost content;
  Api api;
  // Last, so that its threads have ended before anything that they use.
  std::unique_ptr<HttpServer> server;
};

LocalApi::LocalApi(Options options)
    : parts_(std::make_unique<Parts>(options, privateFolder(options.dataFolder / "server"),
                                     std::make_unique<HttpServer>())) {}

LocalApi::~LocalApi() = default;

std::string LocalApi::baseUrl() const {
  return parts_->server->baseUrl();
}

bool LocalApi::isNewWorld() const {
  return parts_->api.isNewWorld();
}

std::map<std::string, std::string> LocalApi::requestHeaders() const {
  return parts_->server->requestHeaders();
}

std::string LocalApi::openSession(const std::string& userId) {
  return parts_->api.signIn(userId);
}

}  // namespace vexa::localapi
