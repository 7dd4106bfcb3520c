#include "pages/util/MetaTableConfig.h"

#include <fmt/format.h>

#include "host/navigation/Phone.h"
#include "host/ui/ListView.h"
#include "host/ui/TextField.h"
#include "host/ui/VectorPlayer.h"
#include "pages/util/Assertion.h"
#include "pages/util/TableUtils.h"

namespace vexa {
namespace {

constexpr std::string_view kVersionAlertKey = "tolk_low_version_alert";
constexpr double kVersionAlertInterval = 7200;
constexpr double kDisableViewDuration = 1;

void disableFor(View& view, double seconds) {
  view.enabled(false);
  view.scope().delay(seconds, view.bound([&view] { view.enabled(true); }));
}

// A view that its own handler has disabled stays so.
void protectClick(View& view) {
  if (dynamic_cast<TextField*>(&view) || dynamic_cast<Scroller*>(&view)) return;
  if (view.handlers().enabled) disableFor(view, ClickProtectDuration);
}

}  // namespace

std::string imageAddress(std::string_view base, std::string_view urlOrId, bool isBigPhoto) {
  if (urlOrId.find("http") != std::string_view::npos) return std::string(urlOrId);
  const auto second = urlOrId.substr(std::min<size_t>(2, urlOrId.size()), 2);
  return fmt::format("{}/{}/{}/{}_{}.jpg", base, urlOrId.substr(0, 2), second, urlOrId,
                     isBigPhoto ? 'L' : 'S');
}

// The window owns this object, and calls nothing once it has let go of it.
MetaTableConfig::MetaTableConfig(Window& window, const Package& package)
    : window_(window), package_(package) {
  if (!window.onDestroy([this] { destroyed(); })) alertOldVersion();
  window.onAppear([this] { runListeners(viewAppearTable_); });
  window.onDisappear([this] { runListeners(viewDisappearTable_); });
  if (package.views.announcesEventFix) window.phone().console.log("GlobalEventFix");
  if (package.views.clickProtection) window.ui().stage().afterClick = protectClick;
}

void MetaTableConfig::viewAppear(Action listener) {
  if (listener) viewAppearTable_.push_back(std::move(listener));
}

void MetaTableConfig::viewDisappear(Action listener) {
  if (listener) viewDisappearTable_.push_back(std::move(listener));
}

void MetaTableConfig::onDestroy(Action listener) {
  if (listener) onDestroyTable_.push_back(std::move(listener));
}

// Takes a copy, since a listener may add another.
void MetaTableConfig::runListeners(std::vector<Action> listeners) const {
  for (auto& listener : listeners) window_.scope().run(std::move(listener));
}

void MetaTableConfig::destroyed() {
  runListeners(onDestroyTable_);
  for (const auto& player : SVGA_CACHE_TABLE) player->stop();
}

void MetaTableConfig::alertOldVersion() const {
  Phone& phone = window_.phone();
  const double now = std::floor(phone.clock.epochSeconds());
  const double last = Value(phone.services.preferences.get(kVersionAlertKey, "0")).toNumber().value_or(0);
  if (now - last <= kVersionAlertInterval) return;
  phone.overlays.toast({.text = "当前版本过低，为了您更好的体验，请及时升级", .style = 1});
  phone.services.preferences.save(kVersionAlertKey, numberText(now));
}

void MetaTableConfig::Toast(std::string_view text, double seconds, int style) const {
  window_.phone().overlays.toast({std::string(text), seconds, style});
}

Ref<TextField> MetaTableConfig::EditTextView() {
  auto field = window_.ui().textField();
  textInputs_.push_back(field);
  return field;
}

Ref<VectorPlayer> MetaTableConfig::SVGAPlayer() {
  return SVGA_CACHE_TABLE.emplace_back(window_.ui().vectorPlayer());
}

void MetaTableConfig::dismissKeyboard() {
  for (const auto& input : std::vector(textInputs_)) {
    if (const auto field = input.lock()) window_.scope().run([&] { field->dismissKeyboard(); });
  }
}

Ref<ImageView> MetaTableConfig::avatar(const Ref<ImageView>& view, const Value& urlOrId,
                                       bool isBigPhoto) const {
  if (urlOrId.text().empty()) {
    window_.phone().console.log("avatar url is not string: " + tables::describe(urlOrId));
    return view;
  }
  const Settings& settings = window_.phone().settings;
  const auto base =
      package_.views.avatarImageHost ? settings.avatarImageHost + "/avatar" : settings.imageHost + "/album";
  return view->image(imageAddress(base, urlOrId.text(), isBigPhoto));
}

Ref<Label> MetaTableConfig::fontNameSize(const Ref<Label>& label, std::string_view name, double size) const {
  return window_.phone().device.isAndroid() ? label->fontSize(size) : label->font(name, size);
}

Ref<ListView> MetaTableConfig::setOffsetWithAnim(const Ref<ListView>& list, Point offset,
                                                 bool animated) const {
  list->scrollTo(offset.along(list->axis()), animated && window_.phone().device.isIos());
  return list;
}

Ref<VectorPlayer> MetaTableConfig::play(const Ref<VectorPlayer>& player, std::string_view url) const {
  ensure(package_.views.playerPlay, "the players of this package have no play");
  player->start(url);
  return player;
}

void MetaTableConfig::disableView(const Ref<View>& view) const {
  ensure(package_.screen.disableView, "this package has no disableView");
  disableFor(*view, kDisableViewDuration);
}

void MetaTableConfig::handleGoto(std::string_view gotoStr) const {
  window_.open(gotoStr);
}

bool MetaTableConfig::isVip() const {
  const int type = window_.phone().services.session.user().membershipType;
  return type == 1 || type == 2;
}

bool MetaTableConfig::isSVip() const {
  const int type = window_.phone().services.session.user().membershipType;
  return type == 3 || type == 4;
}

}  // namespace vexa
