/*
 * Offers sample tiles and a button for the user's own file, and leads both to the same import.
 * Whichever is picked, the importer gets the shape from the constructor and the completion from
 * whenImported(), which passes a readable picture's path to `chosen_`.
 */
#include "desktop/screens/PictureChooser.h"

#include <fmt/format.h>

namespace vexa::desktop {
namespace {

constexpr int kColumns = 3;
constexpr double kTileGap = 6;
constexpr double kTileRadius = 12;

}  // namespace

std::string PictureChooser::sampleAddress(std::string_view kind, int number) const {
  return fmt::format("{}/samples/{}/{}.jpg", window_.phone().settings.contentHost, kind, number);
}

Ref<View> PictureChooser::sampleGrid(std::string_view kind) {
  const auto& ui = window_.ui();
  // Solved from three tiles and the two gaps between them filling the room inside the gutters.
  // With 342 points there, a tile is (342 + 6) / 3 - 6 = 110, and 3 * 110 + 2 * 6 = 342.
  const double side =
      (window_.phone().device.screenWidth - 2 * theme::kGutter + kTileGap) / kColumns - kTileGap;
  const auto grid = ui.column()->gravity(Gravity::CenterX);
  Ref<LinearLayout> row;
  for (int i = 0; i < kSampleCount; ++i) {
    const bool first = i % kColumns == 0;
    // A new row begins at 0, 3, 6 and 9; `row` keeps it for the two tiles that follow.
    if (first) grid->addView(row = ui.row()->marginTop(kTileGap));
    const auto address = sampleAddress(kind, i + 1);
    row->addView(ui.image(address)
                     ->size(side, side)
                     ->marginLeft(first ? 0 : kTileGap)
                     ->contentMode(ContentMode::AspectFill)
                     ->bgColor(theme::kHairline)
                     ->cornerRadius(kTileRadius)
                     ->onClick(bound([this, address] { take(address); })));
  }
  return grid;
}

Ref<View> PictureChooser::ownFileButton() {
  const auto dialog = window_.phone().facilities.find<FileDialog>();
  // Uses `dialog` unchecked, which holds because the button is gone when there is none.
  const auto ask = [this, dialog] {
    dialog->askForPicture(window_.scope().guard(bound([this](const std::string& file) { takeFile(file); })));
  };
  return mainButton(window_.ui(), "从电脑中选择")
      ->margin(Insets::all(theme::kGutter))
      ->gone(!dialog)
      ->onClick(bound(ask));
}

void PictureChooser::take(const std::string& address) {
  window_.phone().facilities.find<PictureImport>()->fromAddress(address, shape_, whenImported());
}

void PictureChooser::takeFile(const std::string& file) {
  window_.phone().facilities.find<PictureImport>()->fromFile(file, shape_, whenImported());
}

PictureImport::Done PictureChooser::whenImported() {
  // Runs while the arguments of the import call are evaluated, so the indicator is up before the
  // import begins.
  window_.showLoading();
  return window_.scope().guard(bound([this](const std::string& path) {
    // Comes before `chosen_`, which may show the indicator again for work of its own, as the
    // avatar upload does.
    window_.hideLoading();
    if (path.empty()) return window_.phone().overlays.toast({"无法读取这张图片"});
    chosen_(path);
  }));
}

}  // namespace vexa::desktop
