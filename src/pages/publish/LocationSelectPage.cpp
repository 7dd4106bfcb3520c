/*
 * Lets the user pick a place near the phone's position, which is read once on opening and sent
 * with each request. Leaving the search field starts a search, and reaching the list's end asks
 * for a further page; both go through requestLocationList, and showPage puts the answer into
 * locationList_, from which the adapter reads. A choice is posted as an event, and the window
 * closes.
 */
#include "pages/publish/LocationSelectPage.h"

#include "host/ui/TextField.h"
#include "pages/model/Reading.h"
#include "pages/publish/PublishConstant.h"
#include "pages/view/NoDataCell.h"
#include "pages/widget/NavWidget.h"

namespace vexa::publish {
namespace {

constexpr int kPageSize = 20;
constexpr char kRowKind[] = "site";
constexpr double kFieldHeight = 50;
constexpr Color kCursorColor = RGB(255, 177, 191);

}  // namespace

void LocationSelectPage::autoInit() {
  // Building the three parts also sets field_, list_ and noPlaces_, so createAdapter and
  // bridgeScroll have to come after this line.
  contentView = ui().column()->fillParent()->bgColor(WHITE)->addViews({topBar(), searchField(), results()});
  createAdapter();
  position_ = context().load<LocationUtils>().getLocation();
  window().bridgeScroll(*list_);

  // Outside iOS, a missing position although location is switched on ends the opening with a
  // toast, and no request is sent.
  if (!context().IS_IOS && lacksPosition() && context().phone.services.location.isSwitchedOn()) {
    return context().Toast("定位异常，请检查是否开启定位权限");
  }
  window().showLoading();
  requestLocationList("", false);
}

Child LocationSelectPage::topBar() {
  const auto nav = make<NavWidget>("添加位置");
  nav->contentView->margin(Insets::xy(15, 0));
  nav->back->marginLeft(5);
  nav->other->hidden(true);
  return nav;
}

Ref<View> LocationSelectPage::searchField() {
  field_ = context()
               .EditTextView()
               ->placeholder("请输入地址")
               ->placeholderColor(DARK_50.withAlpha(0.3))
               ->font(PF_REGULAR, 14)
               ->textColor(DARK_0)
               ->cursorColor(kCursorColor)
               ->size(kMatch, kFieldHeight)
               ->margin({13, 20, 0, 20})
               ->padding(Insets::xy(18, 0))
               ->bgColor(PAGE_COLOR)
               ->cornerRadius(20)
               ->onFocus(bound([this](bool focused) {
                 // The search runs when the field loses focus, not at each keystroke.
                 if (!focused) search(field_->text());
               }));
  return field_;
}

Ref<View> LocationSelectPage::results() {
  list_ = ui().list()->fillParent()->padding({.bottom = context().homeIndicatorHeight});
  const auto placeholder = make<NoDataCell>();
  placeholder->setText("没有找到相关地点");
  // Hidden at first, so that the message doesn't show before an answer has come.
  noPlaces_ = placeholder->contentView->hidden(true);
  return ui().view()->width(kMatch)->weight(1)->margin({6, 10, 0, 10})->addViews({list_, placeholder});
}

void LocationSelectPage::createAdapter() {
  list_->rowCount(bound([this](size_t) { return locationList_.size(); }))
      ->reuseId([](IndexPath) { return kRowKind; })
      ->cell<LocationItemView>(
          kRowKind, bound([this] { return make<LocationItemView>(); }),
          bound([this](LocationItemView& row, IndexPath at) { row.bindData(locationList_.at(at.row)); }))
      ->onSelect(bound([this](IndexPath at) { choose(locationList_.at(at.row)); }))
      ->onLoadMore(bound([this] { requestLocationList(keyword_, false); }))
      ->loadEnabled(false);
}

bool LocationSelectPage::lacksPosition() const {
  // Only both coordinates at 0 count as no position: 0 and 0 lack one, while 0 and 103.8 are a
  // place on the equator.
  return Value(position_.lat).toNumber() == 0 && Value(position_.lng).toNumber() == 0;
}

// The rows of the earlier keyword stay until the answer comes, but nothing may be appended to them.
void LocationSelectPage::search(const std::string& text) {
  // Leaving the field with its text unchanged sends nothing and keeps the pages loaded so far.
  if (text == keyword_) return;
  // Has to be reset before the request, which reads the index from this field; otherwise the new
  // keyword would start at a later page.
  nextPageIndex_ = 0;
  list_->loadEnabled(false);
  requestLocationList(text, true);
}

void LocationSelectPage::requestLocationList(const std::string& keyword, bool isReset) {
  keyword_ = keyword;
  const Map page{{"index", nextPageIndex_}, {"count", kPageSize}, {"keyword", keyword_}};
  // Each request takes the next number. If request 1 for the first list is still open when a
  // search sends request 2, answer 1 finds latestRequest_ at 2 and is dropped. The loading sign is
  // hidden even then, since that comes before the check.
  http().post(context().extensionUrl("/vexa/user/location/nearbySite"), position_.addTo(page),
              bound([this, isReset, request = ++latestRequest_](const Answer& answer) {
                window().hideLoading();
                if (request != latestRequest_) return;
                if (!answer.success) return list_->stopLoading();
                showPage(answer.data(), isReset);
              }));
}

void LocationSelectPage::showPage(const Value& data, bool isReset) {
  // A missing or unreadable index becomes 0, which turns off loading more below; an index of 1
  // keeps it on, and the next request asks for page 1.
  nextPageIndex_ = readWhole(data["nextPageIndex"]).value_or(0);
  // The opening request doesn't reset either, as the list is still empty then and appending gives
  // the same rows.
  if (isReset) {
    locationList_.clear();
    list_->scrollTo(0);
  }
  std::ranges::move(readList<Place>(data["list"]), std::back_inserter(locationList_));

  list_->resetLoading();
  list_->reloadData();
  list_->loadEnabled(nextPageIndex_ > 0);
  noPlaces_->hidden(!locationList_.empty());
}

void LocationSelectPage::choose(const Place& place) {
  // A place's own map has no coordinates, so the phone's position is added. The composer takes
  // "lat" and "lng" from this map when it publishes.
  events().postTo(Locales::LUA, kLocationSelectedEvent, position_.addTo(place.toMap()));
  window().close();
}

}  // namespace vexa::publish
