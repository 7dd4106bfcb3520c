#include "pages/widget/SexWidget.h"

namespace vexa {
namespace {

constexpr Color kTile = white(245);
constexpr Color kChosenBorder = white(208);
constexpr Color kPaleText = white(0, 0.15);
constexpr Color kPink = RGB(252, 130, 194);
constexpr double kGap = 10;

}  // namespace

void SexWidget::autoInit() {
  maleLabel = label("男生", 16, kPaleText, PF_MEDIUM);
  femaleLabel = label("女生", 16, kPaleText, PF_MEDIUM);
  maleContainer = tile(maleLabel, "sex_tile_male.png", "M");
  femaleContainer = tile(femaleLabel, "sex_tile_female.png", "F");
  contentView = ui().row()->width(kMatch)->addViews({maleContainer, femaleContainer->marginLeft(kGap)});

  if (!isEarlierFlow()) return;
  events().addListener(kChangeSexEvent, bound([this](const Value& choice) {
                         sex = choice["sexType"].text(sex);
                         bindData();
                       }));
}

Ref<View> SexWidget::tile(const Ref<Label>& text, std::string_view picture, const std::string& sexType) {
  const auto container = ui().column()->width(kMatch)->padding(Insets::all(20))->bgColor(kTile);
  if (isEarlierFlow())
    container->addView(icon(picture)->size(32, 32)->gravity(Gravity::CenterX)->marginBottom(8));
  return container->cornerRadius(22)
      ->onClick(bound([this, name = text->text(), sexType] { choose(name, sexType); }))
      ->addView(text->gravity(Gravity::CenterX));
}

void SexWidget::choose(const std::string& name, const std::string& sexType) {
  if (context().IS_UPDATE) return;
  const Map choice{{"sex", name}, {"sexType", sexType}};
  if (isEarlierFlow()) {
    return context().openPage(
        toolkit().pageAddress("login", "ChangeSexPage.lua", TestHost::InTest) + "&gotoType=1", choice);
  }
  events().post(kChangeSexEvent, choice);
  sex = sexType;
  bindData();
}

void SexWidget::bindData() {
  if (sex != "M" && sex != "F") return;
  mark(*maleContainer, *maleLabel, sex == "M", BLUE_LIGHT);
  mark(*femaleContainer, *femaleLabel, sex == "F", kPink);
}

void SexWidget::mark(View& container, Label& text, bool chosen, Color accent) const {
  const bool accented = isEarlierFlow();
  container.border(accented ? 2 : 0.5, !chosen ? kTile : accented ? accent : kChosenBorder);
  text.textColor(!chosen ? kPaleText : accented ? accent : DARK_0);
}

}  // namespace vexa
