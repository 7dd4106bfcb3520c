#include "pages/login/biz/birthday/BirthdayMainView.h"

#include "pages/login/biz/birthday/Constellation.h"

namespace vexa::login {
namespace {

constexpr int kYoungest = 18;
constexpr int kOldest = 80;
constexpr double kSnapBackDelay = 0.2;
constexpr double kWheelFont = 19;

std::vector<std::string> numbers(int first, int last) {
  std::vector<std::string> texts;
  for (int number = first; number <= last; ++number) texts.push_back(std::to_string(number));
  return texts;
}

std::vector<std::string> getArray(int n) {
  return numbers(1, n);
}

}  // namespace

void BirthdayMainView::autoInit(Date birthday) {
  WheelSheet::autoInit();
  today_ = Date::at(context().now());
  current_.year = std::clamp(birthday.year, firstYear(), today_.year - kYoungest);
  current_.month = std::clamp(birthday.month, 1, 12);
  current_.day = std::max(birthday.day, 1);

  years_ = wheel(kWheelFont)->items(getYears());
  months_ = wheel(kWheelFont)->items(getArray(12))->cyclic(true);
  days_ = wheel(kWheelFont)->cyclic(true);
  panel->addViews({
      heading("你的生日是？", "出生日期我们为你保密"),
      facts(),
      wheelCard({years_, months_, days_}),
      label("满18岁才能使用Vexa", 12, DARK_0_40)->gravity(Gravity::CenterX)->marginTop(14),
      confirmButton(bound([this] { confirm(); })),
  });

  years_->select(yearIndex());
  months_->select(current_.month - 1);
  notifyDaysChanged();
  initListener();
}

Ref<View> BirthdayMainView::facts() {
  ageLabel_ = label({}, 15, DARK_0, PF_MEDIUM);
  signLabel_ = label({}, 15, DARK_0, PF_MEDIUM);
  signPicture_ = ui().image();
  return ui()
      .row()
      ->gravity(Gravity::CenterX)
      ->marginTop(20)
      ->addViews({
          fact(icon("birthday_age.png"), ageLabel_),
          fact(signPicture_, signLabel_)->marginLeft(12),
      });
}

Ref<View> BirthdayMainView::fact(const Ref<ImageView>& picture, const Ref<Label>& text) const {
  return ui()
      .row()
      ->padding({8, 16, 8, 8})
      ->bgColor(WHITE)
      ->cornerRadius(22)
      ->addViews({
          picture->size(28, 28),
          text->gravity(Gravity::CenterY)->marginLeft(8),
      });
}

int BirthdayMainView::firstYear() const {
  return today_.year - kOldest;
}

std::vector<std::string> BirthdayMainView::getYears() const {
  return numbers(firstYear(), today_.year - kYoungest);
}

void BirthdayMainView::initListener() {
  years_->onSelect(bound([this](size_t row) {
    current_.year = firstYear() + row;
    notifyDaysChanged();
  }));
  months_->onSelect(bound([this](size_t row) {
    current_.month = row + 1;
    notifyDaysChanged();
  }));
  days_->onSelect(bound([this](size_t row) {
    current_.day = row + 1;
    notifyAgeAndConst();
  }));
}

void BirthdayMainView::notifyDaysChanged() {
  const int length = getDaysOfMonth(current_.year, current_.month);
  if (std::ssize(days_->items()) != length) {
    current_.day = std::min(current_.day, length);
    days_->items(getArray(length))->select(current_.day - 1);
  }
  notifyAgeAndConst();
}

void BirthdayMainView::notifyAgeAndConst() {
  age_ = current_.ageOn(today_);
  ageLabel_->text(std::to_string(age_) + "岁");

  const auto& sign = Constellation::of(current_);
  signLabel_->text(sign.name);
  signPicture_->image(context().iconUrl(sign.icon));

  if (age_ < kYoungest) scope().delay(kSnapBackDelay, bound([this] { snapBack(); }));
}

// Only the last year of the wheel can be too young, and today's date in it is not.
void BirthdayMainView::snapBack() {
  if (age_ >= kYoungest) return;
  months_->select(today_.month - 1);
  days_->select(today_.day - 1);
}

void BirthdayMainView::confirm() {
  if (age_ < kYoungest) return context().Toast("满18岁才能使用");
  saveThen({{"birthday", current_.text()}}, bound([this, date = current_] {
             events().post("BrithdayMainView_save",
                           {{"year", date.year}, {"month", date.month}, {"day", date.day}});
             window().close();
           }));
}

}  // namespace vexa::login
