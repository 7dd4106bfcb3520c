#pragma once

#include <QCache>
#include <QString>
#include <map>

#include "desktop/graphics/Sources.h"
#include "host/ui/Graphics.h"

namespace vexa::desktop {

class Typefaces;

// Real text, pictures and vector animations. Pictures are decoded off the pages' thread, at the size they
// are shown in, and the most recently used ones are kept.
class DesktopGraphics : public Graphics {
 public:
  static constexpr qsizetype kCacheBytes = 64 << 20;

  using MediaListener = std::function<void(MediaPlayer::Event)>;
  using MediaOpener = std::function<Ref<MediaPlayer>(const std::string& address, MediaListener listener)>;

  DesktopGraphics(Sources& sources, MediaOpener openMedia);
  ~DesktopGraphics() override;

  // Pixels to the point, for the pictures that are loaded from now on.
  void setPixelRatio(double ratio) { pixelRatio_ = ratio; }
  qsizetype cachedBytes() const { return pictures_.totalCost(); }

  Ref<const TextLayout> layOut(const RichText& text, const TextStyle& style, double maxWidth) override;
  void loadPicture(const std::string& address, Size shown,
                   std::function<void(Ref<const Picture>)> done) override;
  void loadClip(const std::string& address, std::function<void(Ref<const VectorClip>)> done) override;
  Ref<MediaPlayer> openMedia(const std::string& address, MediaListener listener) override;

 private:
  Sources& sources_;
  MediaOpener openMedia_;
  double pixelRatio_ = 2;
  std::unique_ptr<Typefaces> typefaces_;
  // By size and address.
  QCache<std::string, Ref<const Picture>> pictures_{kCacheBytes};
  std::map<std::string, std::vector<std::function<void(Ref<const Picture>)>>> awaited_;
};

}  // namespace vexa::desktop
