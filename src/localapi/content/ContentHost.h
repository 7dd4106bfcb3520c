#pragma once

#include <map>
#include <mutex>

#include "localapi/content/Media.h"
#include "localapi/http/HttpServer.h"

namespace vexa::localapi {

// The folders of the web pages: "/web/", and their paths on the page host, where a folder's page is its
// "index". A browser may open them.
inline constexpr std::string_view kWebFolders[] = {"/web/", "/fep/quarn/vexa_app/zq/"};

// Answers GET requests: icons, animations, pictures, clips, web pages and the area file, at the addresses
// of docs/local-api.md. Everything is made when first asked for, and kept in memory under its path, up to a
// bound that the paths count towards too. Any thread may call.
class ContentHost {
 public:
  explicit ContentHost(Media& media) : media_(media) {}

  HttpResponse serve(const std::string& path);

 private:
  // An empty body when there is nothing at that path.
  HttpResponse make(const std::filesystem::path& path);

  Media& media_;
  std::mutex mutex_;
  std::map<std::string, HttpResponse> made_;
  size_t bytesKept_ = 0;
};

}  // namespace vexa::localapi
