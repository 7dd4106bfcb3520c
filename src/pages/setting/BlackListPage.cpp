/*
 * Pages through the blocked users and lets a row's button unblock one. The list asks for pages
 * through getData(), which appends rows to users_, and the adapter reads those rows straight from
 * it. A removal goes to the server first; only then does removed() drop the row, move the offset
 * back and fetch more if needed. latestLoad_ ties these paths together, because only the answer to
 * the newest request may change the rows.
 */
#include "pages/setting/BlackListPage.h"

#include "pages/setting/cell/BlackItemCell.h"
#include "pages/view/NoDataCell.h"
#include "pages/widget/NavWidget.h"

namespace vexa::setting {
namespace {

constexpr int kPageSize = 20;
// With fewer rows left after a removal, the next page is fetched.
constexpr size_t kFewRows = 15;
constexpr size_t kHeaderSection = 0;

struct BlackItemCellID {
  static constexpr char HeaderCell[] = "HeaderCell";
  static constexpr char NormalCell[] = "NormalCell";
  static constexpr char NoDataCell[] = "NoDataCell";
};

}  // namespace

void BlackListPage::autoInit() {
  // Only the part of the status bar above 20 counts: a height of 44 gives an inset of 24, and a
  // height of 20 or less gives 0.
  const double bottomInset = std::max(context().kStatusBarHeight - 20, 0.0);
  list_ = ui().list()->width(kMatch)->weight(1)->padding(
      {Vexa_Setting_Table_TopInset, kCardGap, bottomInset, kCardGap});
  list_->onLoadMore(bound([this] { getData(); }));
  createAdapter();
  window().addView(
      ui().column()->fillParent()->bgColor(PAGE_COLOR)->addViews({make<NavWidget>("黑名单"), list_}));
  // With only its header the list is at its end, and so asks for the first page itself.
}

void BlackListPage::createAdapter() {
  const auto rowCount = [this](size_t section) -> size_t {
    // Until the first page has arrived the second section has no rows, so the empty-list text does
    // not show early. After that it has at least one: with no users, that single row is the
    // placeholder chosen by reuseId.
    return section == kHeaderSection ? 1 : loaded_ ? std::max<size_t>(users_.rows.size(), 1) : 0;
  };
  const auto reuseId = [this](IndexPath at) -> std::string {
    if (at.section == kHeaderSection) return BlackItemCellID::HeaderCell;
    return users_.rows.empty() ? BlackItemCellID::NoDataCell : BlackItemCellID::NormalCell;
  };
  const auto makeItem = [this] {
    return make<BlackItemCell>(bound([this](const std::string& userId) { removeBlackList(userId); }));
  };
  list_->sectionCount([] { return 2; })
      ->rowCount(bound(rowCount))
      ->reuseId(bound(reuseId))
      ->cell<BlackItemHeaderCell>(BlackItemCellID::HeaderCell,
                                  bound([this] { return make<BlackItemHeaderCell>(); }))
      ->cell<View>(BlackItemCellID::NoDataCell, bound([this] { return emptyRow(); }))
      ->cell<BlackItemCell>(BlackItemCellID::NormalCell, bound(makeItem),
                            bound([this](BlackItemCell& cell, IndexPath at) {
                              cell.bindData(users_.rows[at.row], at.row + 1);
                            }));
}

Ref<View> BlackListPage::emptyRow() const {
  const auto placeholder = make<NoDataCell>();
  placeholder->setText("黑名单为空");
  const double height =
      context().kScreenHeight - NavWidget::height(context()) - 2 * BlackItemHeaderCell::height - 80;
  return ui().view()->height(height)->addView(placeholder);
}

void BlackListPage::getData() {
  // Two answers for one offset would both move it on, past users who were never listed.
  const auto answered = [this, load = ++latestLoad_](const Answer& answer) {
    // An answer overtaken by a newer request is dropped whole, even if it is a failure.
    if (load != latestLoad_) return;
    if (!answer.hasData()) return users_.failIn(*list_);
    loaded_ = true;
    // insert() reports false for an id already in seen_, so a user whom two overlapping pages both
    // contain is listed once.
    users_.append(answer.data(), [&](const RelationUser& user) { return seen_.insert(user.userId).second; });
    showRows();
  };
  http().post("/vexa/relation/black/lists", {{"start", users_.start}, {"count", kPageSize}}, bound(answered));
}

void BlackListPage::removeBlackList(const std::string& userId) {
  if (userId.empty()) return;
  // The id is copied into the callback, since the cell that passed it may show another user by the
  // time the answer comes.
  http().post("/vexa/relation/black/remove", {{"remoteId", userId}, {"source", "black_list_page"}},
              bound([this, userId](const Answer& answer) {
                if (answer.hasData()) removed(userId);
              }));
}

void BlackListPage::removed(const std::string& userId) {
  if (const auto row = std::ranges::find(users_.rows, userId, &RelationUser::userId);
      row != users_.rows.end()) {
    users_.rows.erase(row);
    // The server's list has closed up too, so a page that is on its way may begin one user late.
    --users_.start;
    list_->reloadData();
    // A page under way was requested with the old offset, so it is asked for again and the older
    // answer is ignored. Otherwise 15 rows shrinking to 14 are enough to fetch more.
    if (users_.remain && (users_.rows.size() < kFewRows || list_->isLoading())) getData();
    if (!users_.remain) showRows();
  }
  events().post("REMOVE_BLACK_LIST", {{"userId", userId}});
}

void BlackListPage::showRows() {
  users_.showIn(*list_->loadEnabled(users_.remain || !users_.rows.empty()));
}

}  // namespace vexa::setting
