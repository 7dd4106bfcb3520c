/*
 * Reads the kind of list from the page's parameter and sets a title bar above the list itself. The
 * kind must be known before the bar and the list are made, as both are built from it. An unknown
 * kind still gives a page, but its list loads nothing.
 */
#include "pages/Profile/relation/RelationListPage.h"

#include "pages/Profile/cell/RelationCell.h"
#include "pages/Profile/relation/RelationList.h"
#include "pages/Profile/relation/RelationListType.h"
#include "pages/widget/NavWidget.h"

namespace vexa::profile {

void RelationListPage::autoInit() {
  BaseEntryFile::autoInit();
  type_ = RelationListType::typeNamed(param("type").text());
  if (type_ == RelationListType::kUnknown) context().Toast("参数错误", 1);

  const auto bar = make<NavWidget>(RelationListType::getTitle(type_));
  bar->title->font(kRelationFont, 17);
  bar->contentView->bgColor(PAGE_COLOR)->corners(Corners::bottom(35));
  // The list is handed the bar's content view so that it can hide the bar while its error view is
  // up.
  contentView = ui().column()
                    ->fillParent()
                    ->bgColor(PAGE_COLOR)
                    ->addViews({bar, make<RelationList>(type_, bar->contentView)});
}

void RelationListPage::viewAppear() {
  // An unknown type has no item, and its page view is counted as that of the fans list.
  const auto* kind = RelationListType::getItem(type_);
  context().analytics.upload(kind ? kind->pageView : RelationListType::fans.pageView);
}

}  // namespace vexa::profile
