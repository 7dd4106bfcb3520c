#pragma once

#include "pages/util/BaseClass.h"

namespace vexa {

// A dark bubble with a row of short actions and an arrow that points at a view. A page shows one at a time.
class BlackMenu {
 public:
  using Choice = std::function<void(const std::string& title)>;

  explicit BlackMenu(PageContext& context) : context_(context) {}
  // The page's menu; null in the packages whose start-up does not load it.
  static BlackMenu* published(PageContext& context);

  // A `viewWidth` above 0 stands in for the view's own. A choice hides the bubble, unless there is no
  // callback.
  void show(const std::vector<std::string>& titles, const Ref<View>& view, double viewWidth = 0,
            Choice callback = {});
  void hide();

 private:
  class Bubble;

  PageContext& context_;
  Ref<Bubble> shown_;
};

}  // namespace vexa
