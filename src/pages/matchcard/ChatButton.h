#pragma once

#include "pages/matchcard/Card.h"

namespace vexa::matchcard {

// The bar under the card. The page gives it its tap once there is somebody to chat with.
class ChatButton : public BaseView {
 public:
  void autoInit() {
    const auto caption =
        ui().row()
            ->gravity(Gravity::Center)
            ->addViews({
                icon("match_chat.png")->size(22, 22)->gravity(Gravity::CenterY),
                label("私聊", 16, DARK_0, PF_MEDIUM)->gravity(Gravity::CenterY)->marginLeft(6),
            });
    contentView = ui().view()->size(cardWidth(context()), 60)->bgColor(WHITE)->cornerRadius(22);
    contentView->swallowsTouches()->addView(caption);
  }
};

}  // namespace vexa::matchcard
