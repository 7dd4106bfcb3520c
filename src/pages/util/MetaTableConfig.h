#pragma once

#include "host/navigation/Window.h"
#include "pages/util/Package.h"

namespace vexa {

inline constexpr double ClickProtectDuration = 0.2;

// "<base>/ab/cd/abcdef_S.jpg" for the image id "abcdef"; a text with "http" in it is an address already.
std::string imageAddress(std::string_view base, std::string_view urlOrId, bool isBigPhoto);

// What the framework adds to the host's window, views and facilities, for one page.
class MetaTableConfig {
 public:
  // Takes over the window's appear, disappear and destroy registrations.
  MetaTableConfig(Window& window, const Package& package);
  MetaTableConfig(const MetaTableConfig&) = delete;

  // Each appends to a list that runs in the order of adding. Every player stops after the destroy listeners.
  void viewAppear(Action listener);
  void viewDisappear(Action listener);
  void onDestroy(Action listener);

  void Toast(std::string_view text, double seconds = 1.5, int style = 2) const;

  // A text input that `dismissKeyboard` knows of, and a player that stops with the page.
  Ref<TextField> EditTextView();
  Ref<VectorPlayer> SVGAPlayer();
  void dismissKeyboard();

  // Loads a user's picture by its address or its image id.
  Ref<ImageView> avatar(const Ref<ImageView>& view, const Value& urlOrId, bool isBigPhoto = false) const;
  // For rich labels; Android keeps the face that the label has.
  Ref<Label> fontNameSize(const Ref<Label>& label, std::string_view name, double size) const;
  // Android jumps.
  Ref<ListView> setOffsetWithAnim(const Ref<ListView>& list, Point offset, bool animated) const;
  // Profile only.
  Ref<VectorPlayer> play(const Ref<VectorPlayer>& player, std::string_view url) const;
  // feeddetail only: the view takes no taps for a second.
  void disableView(const Ref<View>& view) const;

  void handleGoto(std::string_view gotoStr) const;
  bool isVip() const;
  bool isSVip() const;

 private:
  void runListeners(std::vector<Action> listeners) const;
  void destroyed();
  void alertOldVersion() const;

  Window& window_;
  const Package& package_;
  std::vector<Action> viewAppearTable_;
  std::vector<Action> viewDisappearTable_;
  std::vector<Action> onDestroyTable_;
  std::vector<Ref<VectorPlayer>> SVGA_CACHE_TABLE;
  std::vector<std::weak_ptr<TextField>> textInputs_;
};

}  // namespace vexa
