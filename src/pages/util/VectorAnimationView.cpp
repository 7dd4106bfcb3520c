/*
 * Wraps the host's vector player as a view: the player is both the content view and the object
 * that the play calls drive, so autoInit has to run before them.
 */
#include "pages/util/VectorAnimationView.h"

namespace vexa {

void VectorAnimationView::autoInit() {
  contentView = player_ = context().SVGAPlayer();
}

Ref<VectorAnimationView> VectorAnimationView::play(std::string_view url) {
  // A loop count of 0 stands for endless play.
  return playWithCallBack(url, 0, {});
}

Ref<VectorAnimationView> VectorAnimationView::playWithCallBack(std::string_view url, int loops,
                                                               Action callback) {
  player_->loops(loops)->start(url, std::move(callback));
  return refTo(this);
}

void VectorAnimationView::setText(const Value& config) {
  const Map given = config.map();
  const Map defaults{{"key", ""},          {"text", ""},       {"textColor", "#ffffff"},
                     {"textAlignType", 0}, {"isClick", false}, {"action", ""},
                     {"ellipsize", 0},     {"isBold", true},   {"singleLine", true}};
  for (const auto& [key, value] : defaults) {
    // A key that is present keeps its value, whatever that is.
    if (!given.contains(key)) given.put(key, value);
  }
  // Set apart from the other defaults because a given size is converted too: "30" becomes 30, and
  // what gives no number becomes 44.
  given.put("textSize", given["textSize"].toNumber().value_or(44));
}

void VectorAnimationView::clearInsertData() const {
  context().print("ios clear");
}

}  // namespace vexa
