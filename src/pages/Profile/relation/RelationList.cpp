/*
 * Shows one paged list of users, with a follow button in each row. Refreshing, loading more and
 * retrying all go through request(), which lets one request run at a time; its answer ends in
 * update() or showError(). The rows live in `data_`, which the list's callbacks read by index, so
 * the flags and rows must agree before the list is redrawn. A tap on a button sends the change
 * and, once it succeeds, rewrites the user's row in place.
 */
#include "pages/Profile/relation/RelationList.h"

#include <fmt/format.h>

#include "pages/Profile/cell/RelationCell.h"
#include "pages/Profile/relation/RelationListType.h"
#include "pages/view/ErrorView.h"
#include "pages/view/NoDataCell.h"
#include "pages/widget/NavWidget.h"

namespace vexa::profile {
namespace {

constexpr auto kUserRow = "user";
constexpr auto kEmptyRow = "empty";

}  // namespace

void RelationList::autoInit(int type, Ref<View> topBar) {
  type_ = type;
  topBar_ = std::move(topBar);
  handle_ = make<RelationHandle>();

  const auto fillUser = [this](RelationCell& cell, IndexPath at) {
    const RelationUser& user = data_.rows[at.row];
    // The tap handler holds its own copy of the user, with the relation as it was when the cell
    // was filled. relationChanged() must therefore reload the row, or the next tap would repeat
    // the same action.
    cell.fillData(user, RelationListType::getOpTitle(type_, user.relation),
                  bound([this, user] { toggle(user); }));
  };
  contentView = tableView_ =
      ui().list()
          ->fillParent()
          ->padding({.bottom = context().homeIndicatorHeight})
          ->rowCount(bound([this](size_t) { return isEmpty_ ? 1 : data_.rows.size(); }))
          ->reuseId(bound([this](IndexPath) { return std::string(isEmpty_ ? kEmptyRow : kUserRow); }))
          ->cell<RelationCell>(kUserRow, bound([this] { return make<RelationCell>(); }), bound(fillUser))
          ->cell<View>(kEmptyRow, bound([this] { return emptyRow(); }))
          ->onSelect(bound([this](IndexPath at) {
            // The empty notice is a row too, but `data_.rows` has nothing at its index.
            if (!isEmpty_) openProfile(data_.rows[at.row]);
          }))
          ->onRefresh(bound([this] { request(0); }))
          ->onLoadMore(bound([this] { request(data_.start); }));
  // Comes last, since the answer needs `tableView_`, and request() itself touches it for an
  // unknown type.
  request(0);
}

Ref<View> RelationList::emptyRow() const {
  const auto notice = make<NoDataCell>("vexa_no_friend.png");
  notice->setText(fmt::format("你还没有{}哦", RelationListType::getTitle(type_)));
  return ui()
      .view()
      ->height(context().kScreenHeight - NavWidget::height(context()))
      ->padding({.bottom = 100})
      ->addView(notice);
}

// Loading.

void RelationList::request(size_t start) {
  if (std::exchange(isRequest_, true)) return;
  handle_->getRelationList(type_, start, bound([this, start](const Answer& answer) {
                             answer.success ? update(start, answer.data()) : showError();
                           }));
  // For an unknown type the completion never runs, so `isRequest_` stays true and later requests
  // are dropped. Pulling to refresh is taken away, as no answer would ever end it.
  if (type_ == RelationListType::kUnknown) tableView_->onRefresh(nullptr);
}

void RelationList::update(size_t start, const Value& data) {
  isRequest_ = false;
  if (start == 0) data_ = {};
  // If a request from 20 brings no rows, `start` is still 20 afterwards, and loading more stops
  // there.
  data_.append(data);
  // A page without rows is the last, whatever the server says.
  if (data_.start == start) data_.remain = false;
  // Set before the rows are shown, because the row count and the cell kind depend on it.
  isEmpty_ = data_.rows.empty();
  data_.showIn(*tableView_);
  setShown(true);
}

// Requests stay blocked until the user taps.
void RelationList::showError() {
  // The error view is made once and put back into the window at each later failure. A tap takes it
  // away and asks for the first page, while the list and the bar stay hidden until an answer
  // succeeds.
  if (!errorView_) {
    errorView_ = make<ErrorView>();
    errorView_->topView->gone(false);
    errorView_->contentView->onClick(bound([this] {
      errorView_->contentView->removeFromSuper();
      isRequest_ = false;
      request(0);
    }));
  }
  data_.failIn(*tableView_);
  setShown(false);
  window().addView(errorView_);
}

void RelationList::setShown(bool shown) {
  topBar_->hidden(!shown);
  tableView_->hidden(!shown);
}

// The rows' taps.

void RelationList::openProfile(const RelationUser& user) {
  const auto url = toolkit().pageAddress("Profile", "index.lua", TestHost::InTest);
  window().open(LuaWidgets::gotoNativeStringPrm(kGotoPage, Map{{"remoteId", user.userId}, {"url", url}}));
}

void RelationList::toggle(const RelationUser& user) {
  const auto changed = [this, userId = user.userId](const Answer& answer) {
    relationChanged(userId, answer.data()["newRelation"].text());
  };
  std::invoke(RelationListType::getOpAction(user.relation), handle_, user.userId,
              RelationListType::getSource(type_), bound(changed));
}

// By id, since a refresh may have moved the row in the meantime.
void RelationList::relationChanged(const std::string& userId, const std::string& relation) {
  for (size_t row = 0; row < data_.rows.size(); ++row) {
    if (data_.rows[row].userId != userId) continue;
    data_.rows[row].relation = relation;
    tableView_->reloadRow({0, row});
  }
}

}  // namespace vexa::profile
