/*
 * Builds one result row, a padded container with a label, and fills it with a school. `init_0`
 * makes the views and has to run before `build_0`, which hangs them into the list's cell;
 * `fillData_0` can then run any number of times.
 */
#include "pages/schoolsearch/search/SchoolCell.h"

namespace vexa::schoolsearch {
namespace {

const dral::Module SchoolCellDral{"SchoolCell.dral", "search"};

}  // namespace

const dral::Module SchoolCell::kClass{
    .sourceFile = "SchoolCell.dral",
    .sourcePackage = "search",
    .sourceName = "SchoolCell",
    .functions = {{"__init_0", 7}, {"build_0", 22}, {"fillData_0", 27}},
    .onLoad = [](dral::DVM& dvm) { dvm.import(SchoolCellDral); },
};

Ref<SchoolCell> SchoolCell::init_0(const Ui& ui) {
  const auto frame = enter("__init_0");
  containerView_ = ui.row()->size(kMatch, SCHOOL_CELL_HEIGHT)->padding(Insets::xy(36, 0));
  label_ = ui.label()->fontSize(16)->gravity(Gravity::CenterY);
  return refTo(this);
}

void SchoolCell::build_0(Ref<View> cell) {
  const auto frame = enter("build_0");
  cell_ = cell->addView(containerView_->addView(label_));
}

void SchoolCell::fillData_0(const Map& school) {
  const auto frame = enter("fillData_0");
  // Both fields and the label are overwritten together, so a refilled row keeps nothing of the
  // previous school.
  schoolId_ = school["id"].toText();
  schoolName_ = school["name"].toText();
  label_->text(schoolName_);
}

}  // namespace vexa::schoolsearch
