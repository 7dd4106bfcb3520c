#include "pages/feeddetail/FeedBase/ThemeImageCell.h"

#include <cmath>

#include "host/services/Album.h"
#include "pages/feeddetail/Alert/ActionAlerts.h"
#include "pages/util/StringUtils.h"

namespace vexa::feeddetail {
namespace {

constexpr double kPictureSide = 3;
constexpr double kSide = 15;
constexpr double kFontSize = 15;
constexpr double kFoldedHeight = 75;
// Keeps the picture's height within what can be laid out.
constexpr double kNarrowestRatio = 0.05;

// How many of `length` characters one step of the folding keeps.
size_t charactersToKeep(size_t length, double height) {
  if (height > 150) return length / 2;
  return length - std::min<size_t>(length, height > 100 ? 20 : 2);
}

}  // namespace

void ThemeImageCell::autoInit(FeedActions actions, Action refresh) {
  refresh_ = std::move(refresh);
  imageWidth_ = context().kScreenWidth - 2 * kPictureSide;
  textWidth_ = context().kScreenWidth - 2 * kSide;

  picture_ = ui().image()
                 ->size(imageWidth_, imageWidth_)
                 ->marginLeft(kPictureSide)
                 ->contentMode(ContentMode::AspectFill)
                 ->cornerRadius(20)
                 ->bgColor(WHITE_230)
                 ->onLongPress(bound([this] { offerSaving(); }));
  text_ = label("", kFontSize)
              ->width(textWidth_)
              ->lines(0)
              ->margin({.top = 15, .left = kSide})
              ->onClick(bound([this] { unfold(); }));
  placeRow_ = placeRow();
  footer_ = make<FeedCellFooterView>(std::move(actions));
  footer_->contentView->margin({.top = 10, .right = 8, .left = kSide});
  const auto divider =
      ui().view()->size(textWidth_, 0.5)->margin({.top = 10, .left = kSide})->bgColor(white(0, 0.08));
  contentView = ui().column()->width(kMatch)->addViews({picture_, text_, placeRow_, footer_, divider});
}

Ref<View> ThemeImageCell::placeRow() {
  place_ = label("", 12, white(0, 0.6))->marginLeft(3)->gravity(Gravity::CenterY);
  return ui()
      .row()
      ->height(28)
      ->maxWidth(textWidth_)
      ->margin({.top = 12, .left = kSide})
      ->padding({.right = 12, .left = 9})
      ->bgColor(CELL_COLOR)
      ->cornerRadius(14)
      ->addViews({icon("f_location.png")->size(15, 15)->gravity(Gravity::CenterY), place_});
}

FeedInfo::ContentData* ThemeImageCell::content() const {
  return data_ && data_->source.contentData ? &*data_->source.contentData : nullptr;
}

void ThemeImageCell::bindData(Ref<FeedInfo> post) {
  data_ = std::move(post);
  contentView->gone(!content());
  if (!content()) return;

  bindText(*content());
  bindPicture();
  place_->text(content()->locationDesc);
  placeRow_->gone(content()->locationDesc.empty());
  bindFooterData();
}

double ThemeImageCell::heightOf(const RichText& text) const {
  return ui().measureText(text, text_->style().font, textWidth_).height;
}

void ThemeImageCell::bindText(FeedInfo::ContentData& content) {
  const std::string& text = content.content;
  text_->gone(text.empty());
  if (content.canShowAll && !content.showAll && text == folded_) return;

  const double height = content.showAll ? 0 : heightOf({{text}});
  if (height > kFoldedHeight) {
    content.canShowAll = true;
    calculateContent(text, height);
  } else {
    folded_.clear();
    text_->text(text);
  }
}

void ThemeImageCell::calculateContent(std::string text, double height) {
  folded_ = text;
  RichText shown;
  for (size_t length = strings::utf8_len(text); height > kFoldedHeight && length > 0;) {
    length = charactersToKeep(length, height);
    text = length == 0 ? "" : strings::utf8_sub(text, 1, length);
    shown = {{text + "..."}, {"全文", DARK_0_40}};
    height = heightOf(shown);
  }
  text_->richText(std::move(shown));
}

void ThemeImageCell::bindPicture() {
  const double given = data_->source.ratio;
  const double ratio = given > 0 ? std::max(given, kNarrowestRatio) : 1;
  const auto& pics = content()->pics;
  picture_->height(std::floor(imageWidth_ / ratio))->image(pics.empty() ? "" : pics.front());
}

void ThemeImageCell::unfold() {
  if (!content() || !content()->canShowAll || std::exchange(content()->showAll, true)) return;
  refresh_();
}

void ThemeImageCell::offerSaving() {
  if (context().facility<Album>() && !picture_->image().empty()) make<SaveImageAlert>(picture_->image());
}

}  // namespace vexa::feeddetail
