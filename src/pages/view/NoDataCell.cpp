/*
 * Builds a centred column of a picture above one caption; `setText` changes that caption, so it
 * needs `autoInit` to have run.
 */
#include "pages/view/NoDataCell.h"

namespace vexa {

void NoDataCell::autoInit(std::string_view picture) {
  tipLabel = label("Ta还没有动态", 16)->gravity(Gravity::CenterX)->marginTop(10);
  contentView =
      ui().column()
          ->gravity(Gravity::Center)
          ->addViews({
              icon(picture)->size(130, 130)->contentMode(ContentMode::AspectFill)->gravity(Gravity::CenterX),
              tipLabel,
          });
}

}  // namespace vexa
