#pragma once

#include "pages/util/BaseClass.h"

namespace vexa {

inline constexpr Color ONLINE_GREEN = RGB(29, 211, 110);

// A post's author, as their avatar shows them.
struct FeedAvatar {
  struct OnlineTag {
    static constexpr int kOnlineBadge = 1;
    static constexpr int kNamed = 2;

    bool isShowAnimation = false;
    std::string moodUrl;
    // What a tap on the mood picture says.
    std::string moodContext;
    int64_t type = 0;
    std::string name;
    // In characters.
    size_t nameLength = 0;
    Color bgColor = CLEAR;
  };

  // An address or an image id.
  std::string avatarUrl;
  // The animated frame.
  std::string avatarSvga;
  bool online = false;
  OnlineTag onlineTag;

  static FeedAvatar from(const Value& record);
};

// The 40-point avatar with its signs of presence: a dot, a mood picture, a name tag, a frame, and a ripple
// that spreads while the picture breathes.
class FeedAvatarAnimation : public BaseView {
 public:
  ~FeedAvatarAnimation() override;

  void autoInit(Action gotoBlock = {});
  void bindData(const FeedAvatar& data);
  // Does nothing while they run.
  void startAnimation();
  void stopAnimation();

  Ref<View> ring;
  Ref<View> ripple;
  Ref<View> onlineDot;

 private:
  Ref<View> circle(double side) const;
  void bindPresence(const FeedAvatar& data);

  Ref<ImageView> picture_;
  Ref<View> frame_;
  Ref<VectorPlayer> player_;
  Ref<ImageView> mood_;
  Ref<Label> nameTag_;
  Timer rippling_;
  Timer breathing_;
};

}  // namespace vexa
