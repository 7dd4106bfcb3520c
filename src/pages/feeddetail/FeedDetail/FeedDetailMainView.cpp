#include "pages/feeddetail/FeedDetail/FeedDetailMainView.h"

#include "pages/feeddetail/Comment/FeedDetailCommentCell.h"
#include "pages/feeddetail/Comment/ThreadRows.h"
#include "pages/feeddetail/FeedBase/ThemeImageCell.h"
#include "pages/feeddetail/FeedDetail/DetailNavigationBar.h"

namespace vexa::feeddetail {
namespace {

// The kinds of the sections and of their cells.
struct CellID {
  static constexpr auto empty = "empty";
  static constexpr auto feed_info = "feed_info";
  static constexpr auto loading = "loading";
  static constexpr auto no_data = "no_data";
  static constexpr auto all_header = "all_header";
  static constexpr auto all_comment = "all_comment";
  static constexpr auto no_more = "no_more";
  static constexpr auto footer = "footer";
};

constexpr double kBlankRow = 50;
// Room for the comment panel, without and with a home indicator.
constexpr double kBottomSpace = 105;
constexpr double kTallBottomSpace = 125;
constexpr double kAroundPlaceholder = 40;
constexpr double kRetrySeconds = 0.2;

}  // namespace

void FeedDetailMainView::autoInit(RequestActions requests, FeedActions feedActions,
                                  CommentActions commentActions) {
  requests_ = std::move(requests);
  aimAtPost_ = feedActions.aimAtPost;
  navBar_ = make<DetailNavigationBar>();
  tableView = makeTable();
  addPostCells(feedActions);
  addThreadCells(commentActions);
  resetSectionsReuseId();

  contentLayer = ui().view()->fillParent()->addView(tableView);
  commentHandler = make<CommentBubble>(contentLayer);
  contentView = ui().view()->fillParent()->bgColor(PAGE_COLOR)->addViews({contentLayer, navBar_});
}

Ref<ListView> FeedDetailMainView::makeTable() {
  return ui()
      .list()
      ->size(kMatch, context().kScreenHeight - navBar_->height - context().kStatusBarHeight)
      ->marginTop(navBar_->height)
      ->sectionCount(bound([this] { return reuseIdList_.size(); }))
      ->rowCount(bound([this](size_t section) { return rowCount(section); }))
      ->reuseId(bound([this](IndexPath at) { return std::string(reuseId(at)); }))
      ->onSelect(bound([this](IndexPath) { dismissKeyboard(); }))
      ->onLoadMore(requests_.loadMoreComment);
}

void FeedDetailMainView::addPostCells(const FeedActions& actions) {
  const Action redraw = bound([this] { tableView->reloadData(); });
  const double bottomSpace = context().homeIndicatorHeight > 0 ? kTallBottomSpace : kBottomSpace;
  tableView
      ->cell<ThemeImageCell>(CellID::feed_info,
                             bound([this, actions, redraw] { return make<ThemeImageCell>(actions, redraw); }),
                             bound([this](ThemeImageCell& cell, IndexPath) { cell.bindData(data); }))
      ->cell<FeedDetailFooterCell>(CellID::empty,
                                   bound([this] { return make<FeedDetailFooterCell>(kBlankRow); }))
      ->cell<FeedDetailFooterCell>(
          CellID::footer, bound([this, bottomSpace] { return make<FeedDetailFooterCell>(bottomSpace); }));
}

void FeedDetailMainView::addThreadCells(const CommentActions& actions) {
  const auto fillHeader = [this](DetailCommentHeaderCell& cell, IndexPath) {
    cell.updateCommentCount(commentCount_, "全部评论");
  };
  const auto fillComment = [this](FeedDetailCommentCell& cell, IndexPath at) {
    cell.fillData(dataSource->rows.at(at.row), *data);
  };
  const auto fillPlaceholder = [this](DetailNoDataView& cell, IndexPath) {
    cell.contentView->padding(Insets::xy(0, kAroundPlaceholder));
    cell.lbTips->text(loadCommentListError_ ? "点击重新加载" : "暂无评论");
    cell.lblTipDesc->text(loadCommentListError_ ? "网络好像有点问题" : "快去抢沙发吧");
  };
  const Action retry = bound([this] { retryComments(); });

  tableView
      ->cell<DetailCommentHeaderCell>(
          CellID::all_header, bound([this] { return make<DetailCommentHeaderCell>(); }), bound(fillHeader))
      ->cell<FeedDetailCommentCell>(CellID::all_comment,
                                    bound([this, actions] { return make<FeedDetailCommentCell>(actions); }),
                                    bound(fillComment))
      ->cell<DetailNoDataView>(CellID::no_data,
                               bound([this, retry] { return make<DetailNoDataView>(retry); }),
                               bound(fillPlaceholder))
      ->cell<BaseView>(CellID::loading, bound([this] { return make<FeedDetailSectionHeaderLoadingCell>(); }))
      ->cell<BaseView>(CellID::no_more, bound([this] { return make<FeedDetailNoMoreCommentCell>(); }));
}

size_t FeedDetailMainView::rowCount(size_t section) const {
  if (reuseIdList_.at(section) != CellID::all_comment) return 1;
  return dataSource->rows.size() + (dataSource->ended ? 1 : 0);
}

std::string_view FeedDetailMainView::reuseId(IndexPath at) const {
  const auto kind = reuseIdList_.at(at.section);
  return kind == CellID::all_comment && at.row == dataSource->rows.size() ? CellID::no_more : kind;
}

std::optional<IndexPath> FeedDetailMainView::indexPathOf(std::string_view commentId) const {
  const auto section = std::ranges::find(reuseIdList_, std::string_view(CellID::all_comment));
  const auto row = section == reuseIdList_.end() ? std::nullopt : dataSource->rowNumberOf(commentId);
  if (!row) return std::nullopt;
  return IndexPath{static_cast<size_t>(section - reuseIdList_.begin()), *row};
}

void FeedDetailMainView::resetSectionsReuseId(bool addBlankRow) {
  const bool showsThread = data && dataSource && !dataSource->rows.empty();
  if (!data) {
    reuseIdList_ = {CellID::empty, CellID::footer};
  } else if (!showsThread) {
    const bool awaited = !dataSource && !loadCommentListError_;
    reuseIdList_ = {CellID::feed_info, awaited ? CellID::loading : CellID::no_data, CellID::footer};
  } else {
    reuseIdList_ = {CellID::feed_info, CellID::all_header, CellID::all_comment, CellID::footer};
    if (addBlankRow) reuseIdList_.push_back(CellID::empty);
  }
  tableView->loadEnabled(data && hasMoreComments_)->reloadData();
}

void FeedDetailMainView::bindData(Ref<FeedInfo> post) {
  if (!post) return;
  data = std::move(post);
  resetSectionsReuseId();
  aimAtPost_();
  navBar_->bindData(data);
}

void FeedDetailMainView::setNeedRefresh(Ref<CommentThread> thread, int64_t total, bool remain) {
  dataSource = std::move(thread);
  loadCommentListError_ = false;
  commentCount_ = total;
  hasMoreComments_ = remain && !dataSource->rows.empty();
  dataSource->ended = !remain && !dataSource->rows.empty();
  resetSectionsReuseId();
  dataSource->ended ? tableView->stopLoading() : tableView->resetLoading();
}

void FeedDetailMainView::handlerLoadCommentError() {
  loadCommentListError_ = true;
  resetSectionsReuseId();
  tableView->stopLoading();
}

void FeedDetailMainView::updateCommentCount(int64_t offset) {
  if (data && data->source.contentData) {
    auto& count = data->source.contentData->commentCount;
    count = std::max<int64_t>(count + offset, 0);
  }
  tableView->reloadData();
}

void FeedDetailMainView::retryComments() {
  loadCommentListError_ = false;
  resetSectionsReuseId();
  scope().delay(kRetrySeconds, requests_.reloadFeedData);
}

}  // namespace vexa::feeddetail
