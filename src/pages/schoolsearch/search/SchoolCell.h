#pragma once

#include "host/ui/Ui.h"
#include "pages/schoolsearch/dral-basics/DVM.h"

namespace vexa::schoolsearch {

inline constexpr double SCHOOL_CELL_HEIGHT = 47;

// A row of the search results.
class SchoolCell : public dral::Instance, public ViewObject {
 public:
  static const dral::Module kClass;

  Ref<SchoolCell> init_0(const Ui& ui);
  // Puts its row into the list's cell.
  void build_0(Ref<View> cell);
  void fillData_0(const Map& school);

  Ref<View> rootView() const override { return cell_; }

 private:
  std::string schoolId_;
  std::string schoolName_;
  Ref<View> cell_;
  Ref<View> containerView_;
  Ref<Label> label_;
};

}  // namespace vexa::schoolsearch
