#include "localapi/LocalApi.h"

#include "localapi/art/Drawing.h"
#include "localapi/content/icons/Icon.h"
#include "localapi/http/HttpServer.h"

namespace vexa::localapi {

struct LocalApi::Parts {
  HttpServer server;
};

LocalApi::LocalApi(Options) : parts_(std::make_unique<Parts>()) {
  parts_->server.start([](const HttpRequest& request) -> HttpResponse {
    const std::filesystem::path path = request.path;
    const auto* icon = path.parent_path() == "/icons" ? findIcon(path.stem().string()) : nullptr;
    if (!icon) return {.status = 404};
    return {"image/png", encode(paintIcon(*icon), "png")};
  });
}

LocalApi::~LocalApi() = default;

std::string LocalApi::baseUrl() const {
  return parts_->server.baseUrl();
}

std::string LocalApi::openSession(const std::string& userId) {
  return userId;
}

}  // namespace vexa::localapi
