#include "localapi/content/ContentHost.h"

#include <optional>

#include "localapi/art/Drawing.h"
#include "localapi/content/Animations.h"
#include "localapi/content/WebPages.h"
#include "localapi/content/icons/Icon.h"
#include "localapi/world/Directory.h"

namespace vexa::localapi {
namespace {

constexpr size_t kMostBytesKept = 16 << 20;
// What keeping an answer costs besides its key and its body.
constexpr size_t kCostOfAnEntry = 256;

HttpResponse jpeg(const QImage& image) {
  return {"image/jpeg", image.isNull() ? "" : encode(image, "jpg")};
}

// `name` is an id followed by "_S" or "_L".
HttpResponse sizedPicture(const Media& media, std::string_view name) {
  if (!name.ends_with("_S") && !name.ends_with("_L")) return {};
  const auto size = name.ends_with('S') ? PictureSize::Small : PictureSize::Large;
  return jpeg(media.picture(name.substr(0, name.size() - 2), size));
}

HttpResponse icon(std::string_view name) {
  const auto* found = findIcon(name);
  return {"image/png", found ? encode(paintIcon(*found), "png") : ""};
}

bool isUnder(const std::filesystem::path& path, std::string_view folder) {
  return path.native().starts_with(folder);
}

// The name of the web page at that path, if it is one.
std::optional<std::string> webPageName(const std::filesystem::path& path) {
  if (!std::ranges::any_of(kWebFolders, [&](std::string_view folder) { return isUnder(path, folder); }))
    return {};
  const auto name = path.stem().string();
  return name == "index" ? path.parent_path().filename().string() : name;
}

}  // namespace

HttpResponse ContentHost::serve(const std::string& path) {
  // No path is a page's name, since a path begins with a slash.
  auto key = webPageName(path).value_or(path);
  {
    const std::lock_guard lock(mutex_);
    if (const auto kept = byKey_.find(key); kept != byKey_.end()) {
      kept_.splice(kept_.begin(), kept_, kept->second);
      return kept->second->answer;
    }
  }

  const std::filesystem::path file(path);
  auto response = make(file);
  if (response.body.empty())
    return isUnder(file, "/clips/") ? clipWhenMade(file.stem().string()) : HttpResponse{.status = 404};
  keep(std::move(key), response);
  return response;
}

HttpResponse ContentHost::make(const std::filesystem::path& path) {
  const auto under = [&](std::string_view folder) { return isUnder(path, folder); };
  const auto name = path.stem().string();

  if (under("/icons/")) return icon(name);
  if (under("/animations/")) return {"image/svg+xml", animation(name)};
  if (under("/pictures/") || under("/avatar/") || under("/album/")) return sizedPicture(media_, name);
  if (under("/samples/")) return jpeg(media_.picture(path.parent_path().filename().string() + "-" + name));
  if (under("/clips/")) return {"video/mp4", media_.madeClip(name)};
  if (under("/areas/")) return {"application/json", areaFile()};
  if (const auto page = webPageName(path)) return {"text/html; charset=utf-8", webPage(*page)};
  return {};
}

// The answer takes only the Media, which outlives the server, and keeps nothing here: the next request keeps
// the clip.
HttpResponse ContentHost::clipWhenMade(std::string id) {
  return {.later = [&media = media_, id = std::move(id)](std::function<void(HttpResponse)> answer) {
    media.whenClipMade(id, [&media, id, answer = std::move(answer)](bool made) {
      HttpResponse clip{"video/mp4", made ? media.madeClip(id) : ""};
      answer(clip.body.empty() ? HttpResponse{.status = 404} : std::move(clip));
    });
  }};
}

void ContentHost::keep(std::string key, const HttpResponse& answer) {
  const auto cost = key.size() + answer.body.size() + kCostOfAnEntry;
  const std::lock_guard lock(mutex_);
  // Made meanwhile by another request.
  if (byKey_.contains(key)) return;
  kept_.push_front({std::move(key), answer, cost});
  byKey_.emplace(kept_.front().key, kept_.begin());
  bytesKept_ += cost;
  while (bytesKept_ > kMostBytesKept && kept_.size() > 1) {
    bytesKept_ -= kept_.back().cost;
    byKey_.erase(kept_.back().key);
    kept_.pop_back();
  }
}

}  // namespace vexa::localapi
