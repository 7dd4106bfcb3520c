#include "pages/login/biz/hometown/HomeTownMainView.h"

namespace vexa::login {
namespace {

constexpr std::string_view kUndisclosedName = "暂不透露";
constexpr double kWheelFont = 15;

// An area's id begins with the id of the area around it.
constexpr size_t kProvinceDigits = 2;
constexpr size_t kCityDigits = 4;
constexpr size_t kCountyDigits = 6;

Map undisclosed() {
  return {{"id", UserProfile::kUndisclosedHometown}, {"name", kUndisclosedName}};
}

std::vector<Value> getProvines(const Value& areas) {
  const Map city = undisclosed().put("county", Array{undisclosed()});
  auto provinces = areas["provinces"].items();
  provinces.insert(provinces.begin(), undisclosed().put("citys", Array{city}));
  return provinces;
}

void offerUndisclosedCounty(const Value& city) {
  const Array counties = city["county"].array();
  if (counties.empty() || counties[0]["name"] == kUndisclosedName) return;
  const Array extended{undisclosed()};
  for (const auto& county : counties) extended.add(county);
  city.map().put("county", extended);
}

}  // namespace

void HomeTownMainView::Level::show(std::vector<Value> list) {
  entries = std::move(list);
  std::vector<std::string> names;
  for (const auto& entry : entries) names.push_back(entry["name"].toText());
  wheel->items(std::move(names));
}

size_t HomeTownMainView::Level::rowOf(std::string_view id) const {
  const auto found = std::ranges::find(entries, id, [](const Value& entry) { return entry["id"].toText(); });
  return found == entries.end() ? 0 : found - entries.begin();
}

void HomeTownMainView::autoInit() {
  WheelSheet::autoInit();
  homeTownId_ = param("homeTownId").toText();
  for (auto* level : {&provinces_, &cities_, &counties_}) level->wheel = wheel(kWheelFont);
  panel->addViews({
      heading("你的常住地在？", "发现同个城市的新膨友"),
      wheelCard({provinces_.wheel, cities_.wheel, counties_.wheel}),
      confirmButton(bound([this] { confirm(); })),
  });
  initListener();
}

void HomeTownMainView::initListener() {
  provinces_.wheel->onSelect(bound([this](size_t row) {
    current_ = {.province = provinces_.entries.at(row)};
    notifyCitysChanged();
  }));
  cities_.wheel->onSelect(bound([this](size_t row) {
    current_ = {.province = current_.province, .city = cities_.entries.at(row)};
    notifyCountysChanged();
  }));
  counties_.wheel->onSelect(bound([this](size_t row) { current_.county = counties_.entries.at(row); }));
}

void HomeTownMainView::setData(const Value& areas) {
  provinces_.show(getProvines(areas));
  provinces_.wheel->select(provineIndex());
}

void HomeTownMainView::notifyCitysChanged() {
  counties_.show({});
  cities_.show(current_.province["citys"].items());
  cities_.wheel->select(cityIndex());
}

void HomeTownMainView::notifyCountysChanged() {
  offerUndisclosedCounty(current_.city);
  counties_.show(current_.city["county"].items());
  counties_.wheel->select(countyIndex());
}

size_t HomeTownMainView::provineIndex() const {
  return homeTownId_.empty() ? 0 : provinces_.rowOf(homeTownId_.substr(0, kProvinceDigits));
}

size_t HomeTownMainView::cityIndex() const {
  return homeTownId_.size() < kCityDigits ? 0 : cities_.rowOf(homeTownId_.substr(0, kCityDigits));
}

size_t HomeTownMainView::countyIndex() const {
  return homeTownId_.size() == kCountyDigits ? counties_.rowOf(homeTownId_) : 0;
}

void HomeTownMainView::confirm() {
  if (current_.city.isAbsent()) return;
  saveThen({{"homeTownId", idToSave(current_.id())}}, bound([this, area = current_] {
             events().post("HomeTownMainView_save", area.payload());
             window().close(Transition::None);
           }));
}

}  // namespace vexa::login
