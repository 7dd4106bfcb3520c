/*
 * Lays out a fixed-height card with an icon, two lines of text and an arrow, and opens the film
 * maker when it is tapped. A tap is recorded first, and then a goto string is built as JSON and
 * handed to the window.
 */
#include "pages/view/feed/PhotoSlicesView.h"

#include "host/value/Json.h"
#include "pages/view/feed/MemoryRecord.h"

namespace vexa {
namespace {

constexpr double kSideMargin = 15;
constexpr double kCardHeight = 60;

}  // namespace

void PhotoSlicesView::autoInit() {
  contentView =
      ui().row()->size(kMatch, kCardHeight)->margin(Insets::xy(kSideMargin, 0))->padding(Insets::xy(12, 0));
  contentView->cornerRadius(8)
      ->bgColor(WHITE_255_10)
      ->onClick(bound([this] { openMaker(); }))
      ->addViews({
          // The text column alone has a weight, so it takes the free width and pushes the arrow to
          // the right edge.
          icon("memory_film.png")->size(36, 36)->gravity(Gravity::CenterY),
          ui().column()
              ->weight(1)
              ->gravity(Gravity::CenterY)
              ->marginLeft(10)
              ->addViews({
                  label("一键成片", 15, WHITE, PF_MEDIUM),
                  label("选择素材一键生成精彩视频", 11, WHITE_255_50),
              }),
          icon("arrow_right_white.png")->size(18, 18)->gravity(Gravity::CenterY),
      });
}

void PhotoSlicesView::openMaker() {
  recordMemoryClick(context(), context().IS_ANDROID ? 15925 : 15932, "head.yjcp",
                    {{"source", "photoTemplateList"}});
  const Map parameters{{"topic_appoint", "0"},           {"maxduration", "200"},
                       {"record_level_type", "0"},       {"asset_level_type", "2"},
                       {"stat_key", "noteseven"},        {"guide_from_type", "profile"},
                       {"pageSrc", "photoTemplateList"}, {"goFromCameraLua", "1"}};
  // "prm" holds the parameters as an encoded string, not as a nested object, so they pass through
  // toJson twice.
  window().open(
      toJson(Map{{"m", Map{{"a", "goto_publish_photo_merge_video_feed"}, {"prm", toJson(parameters)}}}}));
}

}  // namespace vexa
