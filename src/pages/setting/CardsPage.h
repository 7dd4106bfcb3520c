#pragma once

#include "pages/util/BaseEntryFile.h"
#include "pages/widget/NavWidget.h"

namespace vexa::setting {

// What the package's pages have in common: a top bar over a scrolling column of cards.
class CardsPage : public BaseEntryFile {
 protected:
  // Gives the column. Its end can be scrolled `clearance` above the screen's edge.
  Ref<LinearLayout> buildCards(std::string_view title, double clearance);
  // A large button that floats at the screen's bottom; the caller colours it and adds it.
  Ref<Label> bottomButton(std::string_view text, double sideMargin, Action onClick) const;
  // From the screen's bottom edge to the top of that button.
  double bottomButtonReach() const;
  // Asks first. Once the server has accepted the request, the host's session ends.
  void confirmAndSignOut(std::string question, std::string path);

  Ref<NavWidget> nav_;
};

}  // namespace vexa::setting
