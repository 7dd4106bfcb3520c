/*
 * Passes calls on to the engine that it owns. The engine has its port as soon as it is built, so
 * the base URL is complete before `start` is called.
 */
#include "localapi/http/HttpServer.h"

#include <fmt/format.h>

#include "localapi/http/Engine.h"
#include "localapi/http/Limits.h"

namespace vexa::localapi {

HttpServer::HttpServer() : engine_(std::make_unique<serving::Engine>()) {
  baseUrl_ = fmt::format("http://{}:{}", serving::kLoopback, engine_->port());
}

HttpServer::~HttpServer() = default;

void HttpServer::start(Handler handler, std::vector<std::string> openFolders) {
  engine_->start(std::move(handler), std::move(openFolders));
}

std::map<std::string, std::string> HttpServer::requestHeaders() const {
  return {{kKeyHeader, engine_->key()}};
}

}  // namespace vexa::localapi
