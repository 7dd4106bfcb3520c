#pragma once

#include <list>
#include <mutex>
#include <unordered_map>

#include "localapi/content/Media.h"
#include "localapi/http/HttpServer.h"

namespace vexa::localapi {

// The folders of the web pages: "/web/", and their paths on the page host, where a folder's page is its
// "index". A browser may open them.
inline constexpr std::string_view kWebFolders[] = {"/web/", "/fep/quarn/vexa_app/zq/"};

// Answers GET requests: icons, animations, pictures, clips, web pages and the area file, at the addresses
// of docs/local-api.md. Everything is made when first asked for, and kept in memory, up to a bound that the
// paths count towards too; a full host lets go of what was used least. A web page is kept under its name, so
// that the paths of the open folders, which need no key, cost nothing more. A clip still to be made is
// answered later, once the Media has made it. Any thread may call.
class ContentHost {
 public:
  explicit ContentHost(Media& media) : media_(media) {}

  HttpResponse serve(const std::string& path);

 private:
  struct Kept {
    std::string key;
    HttpResponse answer;
    size_t cost = 0;
  };

  // An empty body when there is nothing at that path, or when it is a clip still to be made.
  HttpResponse make(const std::filesystem::path& path);
  HttpResponse clipWhenMade(std::string id);
  void keep(std::string key, const HttpResponse& answer);

  Media& media_;
  std::mutex mutex_;
  // The one used last first.
  std::list<Kept> kept_;
  std::unordered_map<std::string_view, std::list<Kept>::iterator> byKey_;
  size_t bytesKept_ = 0;
};

}  // namespace vexa::localapi
