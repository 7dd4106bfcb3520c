#pragma once

#include <QImage>
#include <span>
#include <string_view>

class QPainter;

namespace vexa::localapi {

// Icon colours are written 0xAARRGGBB.
inline constexpr QRgb kBlack = 0xff111111;
inline constexpr QRgb kWhite = 0xffffffff;
inline constexpr QRgb kGrey = 0xff999999;
inline constexpr QRgb kLightGrey = 0xffcccccc;
inline constexpr QRgb kPaleGrey = 0xfff0f0f0;
inline constexpr QRgb kShade = 0x66000000;
inline constexpr QRgb kRed = 0xffff4d67;
inline constexpr QRgb kBlue = 0xff4a9dff;
inline constexpr QRgb kPink = 0xffff6fae;
inline constexpr QRgb kGreen = 0xff2fcb70;
inline constexpr QRgb kViolet = 0xff8b6cff;

// One picture of the pages, served as /icons/<name>.png.
struct Icon {
  std::string_view name;
  // A name of the Material icon font.
  std::string_view glyph;
  QRgb colour = kBlack;
  // A ground behind the glyph, which then shrinks to fit it.
  QRgb ground = 0;
  // The ground's corner radius as a share of its height; the default makes a disc.
  double corner = 0.5;
  // In points; the picture has three pixels to the point.
  QSize size = {48, 48};
  // Draws an illustration, in points, over the ground.
  void (*paint)(QPainter&) = nullptr;
  // The glyph's side as a share of the height, where the usual fit is too large.
  double fit = 0;
};

// One table for what several packages show, and one for each package. A name stands in one of them only.
std::span<const Icon> commonIcons();
std::span<const Icon> sharedViewIcons();
std::span<const Icon> hostIcons();
std::span<const Icon> loginIcons();
std::span<const Icon> settingIcons();
std::span<const Icon> publishIcons();
std::span<const Icon> feedDetailIcons();
std::span<const Icon> notifyIcons();
std::span<const Icon> profileIcons();
std::span<const Icon> matchCardIcons();
std::span<const Icon> avatarIcons();
std::span<const Icon> schoolSearchIcons();

std::vector<const Icon*> allIcons();
const Icon* findIcon(std::string_view name);
QImage paintIcon(const Icon& icon);

}  // namespace vexa::localapi
