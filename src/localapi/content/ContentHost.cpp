#include "localapi/content/ContentHost.h"

#include "localapi/art/Drawing.h"
#include "localapi/content/Animations.h"
#include "localapi/content/WebPages.h"
#include "localapi/content/icons/Icon.h"
#include "localapi/world/Directory.h"

namespace vexa::localapi {
namespace {

constexpr size_t kMostBytesKept = 16 << 20;
// What keeping an answer costs besides its path and its body.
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

}  // namespace

HttpResponse ContentHost::serve(const std::string& path) {
  std::unique_lock lock(mutex_);
  if (const auto kept = made_.find(path); kept != made_.end()) return kept->second;
  lock.unlock();

  auto response = make(path);
  if (response.body.empty()) return {.status = 404};

  // The paths count too, since any path under an open folder gives a page.
  const auto cost = path.size() + response.body.size() + kCostOfAnEntry;
  lock.lock();
  if ((bytesKept_ += cost) > kMostBytesKept) {
    made_.clear();
    bytesKept_ = cost;
  }
  made_.emplace(path, response);
  return response;
}

HttpResponse ContentHost::make(const std::filesystem::path& path) {
  const auto under = [&](std::string_view folder) { return path.native().starts_with(folder); };
  const auto name = path.stem().string();

  if (under("/icons/")) return icon(name);
  if (under("/animations/")) return {"image/svg+xml", animation(name)};
  if (under("/pictures/") || under("/avatar/") || under("/album/")) return sizedPicture(media_, name);
  if (under("/samples/")) return jpeg(media_.picture(path.parent_path().filename().string() + "-" + name));
  if (under("/clips/")) return {"video/mp4", media_.clip(name)};
  if (under("/areas/")) return {"application/json", areaFile()};
  if (std::ranges::any_of(kWebFolders, under))
    return {"text/html; charset=utf-8",
            webPage(name == "index" ? path.parent_path().filename().string() : name)};
  return {};
}

}  // namespace vexa::localapi
