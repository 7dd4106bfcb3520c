/*
 * Presents a post's resource as a card and routes taps on the card or its button. autoInit builds
 * the views and keeps the handler, then showResource stores the resource and its post, records the
 * exposure and fills the views. Taps read that stored state, resolve a goto string and pass it to
 * the handler, and also report themselves to the record centre.
 */
#include "pages/view/feed/ResourceView.h"

#include "host/navigation/Phone.h"

namespace vexa {
namespace {

constexpr double kSideMargin = 15;
constexpr double kIconSide = 40;

}  // namespace

Resource::Button Resource::Button::from(const Value& record) {
  return {record["text"].toText(), StringRGB(record["textColor"]), StringRGB(record["bgColor"]),
          record["gotoStr"].text()};
}

Resource Resource::from(const Value& record) {
  return {record["title"].toText(), record["desc"].toText(), record["icon"].text(), record["action"].text(),
          readOptional<Button>(record["button"])};
}

void ResourceView::autoInit(FeedInfo feedData, std::weak_ptr<FeedActionHandler> actionHandler) {
  feedData_ = std::move(feedData);
  // Held weakly, so the card does not keep the handler alive; handOver has to lock it for each
  // tap.
  actionHandler_ = std::move(actionHandler);

  icon_ = ui().image()->size(kIconSide, kIconSide)->cornerRadius(6)->contentMode(ContentMode::AspectFill);
  title_ = label("", 14, C323333, PF_MEDIUM);
  category_ = label("", 12, C4e7fff);
  description_ = label("", 12, GRAY_155);
  buttonText_ = label("", 12);
  button_ = ui().row()
                ->padding({5, 6, 5, 10})
                ->cornerRadius(14)
                ->onClick(bound([this] { buttonTapped(); }))
                ->addViews({
                    buttonText_,
                    icon("arrow_right.png")->size(14, 14)->gravity(Gravity::CenterY),
                });

  // Starts out gone, and stays so until showResource is given a resource.
  contentView =
      ui().row()->width(context().kScreenWidth - 2 * kSideMargin)->marginLeft(kSideMargin)->gone(true);
  contentView->padding(Insets::all(10))->cornerRadius(8)->bgColor(PAGE_COLOR)->onClick(bound([this] {
    cardTapped();
  }));
  contentView->addViews({
      icon_->gravity(Gravity::CenterY),
      ui().column()
          ->weight(1)
          ->gravity(Gravity::CenterY)
          ->margin(Insets::xy(10, 0))
          ->addViews({
              title_,
              ui().row()->addViews({category_, description_}),
          }),
      button_->gravity(Gravity::CenterY),
  });
}

void ResourceView::showResource(const std::optional<Resource>& resource, FeedInfo data) {
  contentView->gone(!resource);
  if (!resource) return;
  resource_ = *resource;
  data_ = std::move(data);

  // A post without contentData yields a default place, so the lines below need no further check.
  // The place is a copy, which outlives the temporary it is taken from.
  const auto place = data_.source.contentData.value_or(FeedInfo::ContentData()).poiProfile;
  recordExposure(place);
  // The price replaces the description only if all three parts are there. With the subcategory
  // "咖啡" and the cost "35" the line reads "咖啡 · 人均¥35"; without a cost it is resource_.desc.
  const bool priced = place.showCost && !place.cost.empty() && !place.subCategory.empty();
  title_->text(resource_.title);
  category_->gone(!priced)->text(place.subCategory + " · ");
  description_->text(priced ? "人均¥" + place.cost : resource_.desc);

  // A resource without a button falls back to empty text and clear colours, which also wipes what
  // an earlier resource left here.
  const auto button = resource_.button.value_or(Resource::Button());
  buttonText_->text(button.text)->textColor(button.textColor);
  button_->bgColor(button.bgColor);
  icon_->image(resource_.icon);
}

void ResourceView::recordExposure(const FeedInfo::PoiProfile& place) {
  // The tag depends on showCost alone, so it can be sent for a place without a cost, where the
  // card shows no price.
  const Table args{{"price_tag", place.showCost ? place.subCategory : ""},
                   {"feed_id", data_.source.id},
                   {"to_quarn_id", data_.source.owner}};
  context().RecordUtils.handleNormalExposure(
      Table{{"require_id", "15821"}, {"page", "wendle.list"}, {"action", "poi_feed_list"}, {"args", args}});
}

void ResourceView::cardTapped() {
  // Hands over the post given to autoInit, while buttonTapped hands over the one given to
  // showResource.
  handOver(feedData_, realAction());
  reportTap("tail");
}

void ResourceView::buttonTapped() {
  reportTap("camera");
  const auto own = resource_.button ? resource_.button->gotoStr : "";
  // The button's own goto string wins; a missing or empty one leads where the card does.
  handOver(data_, own.empty() ? realAction() : own);
}

void ResourceView::handOver(const FeedInfo& post, const std::string& gotoString) const {
  // With no handler, or one already destroyed, the tap opens nothing, though it is still reported.
  if (const auto handler = actionHandler_.lock()) handler->handleGoto(post, gotoString);
}

std::string ResourceView::realAction() const {
  // Only Android looks for a manager to translate the action. Elsewhere, or if none is found, the
  // action is used as it stands.
  const auto manager = context().IS_ANDROID ? context().phone.facilities.find<FeedManager>() : nullptr;
  return manager ? manager->getRealAction(resource_.action) : resource_.action;
}

void ResourceView::reportTap(std::string_view kind) const {
  if (const auto centre = context().phone.facilities.find<FeedListRecordCenter>())
    centre->handleClickRecord(kind, data_);
}

}  // namespace vexa
