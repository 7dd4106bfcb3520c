/*
 * Supplies the match card pictures as a constant table; the failed and empty states borrow shared
 * illustrations.
 */
#include "localapi/content/icons/Icon.h"
#include "localapi/content/icons/Illustrations.h"

namespace vexa::localapi {
namespace {

void waterMark(QPainter& painter) {
  // The pill fills the whole picture, so its size has to match the one in the table.
  captionPill(painter, {72, 22}, rgb(0, 0.25), "auto_awesome", "Vexa AI");
}

constexpr Icon kIcons[] = {
    {"match_chat", "chat_bubble_outline"},
    {"ic_close", "close", kWhite, kShade},
    {.name = "ic_water_img", .size = {72, 22}, .paint = waterMark},
    {.name = "ic_card_error", .size = kStateSize, .paint = sadCloud},
    {.name = "ic_empty_card_list", .size = kStateSize, .paint = emptyAlbum},
};

}  // namespace

std::span<const Icon> matchCardIcons() {
  return kIcons;
}

}  // namespace vexa::localapi
