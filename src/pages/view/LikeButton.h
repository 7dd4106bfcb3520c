#pragma once

#include "pages/model/FeedInfo.h"
#include "pages/view/CounterLabel.h"

namespace vexa {

// A post's like control: an icon, a rolling count, and an animation over the icon. It reads the record that
// it is bound to and never changes it. The compact form (login's) is smaller, takes its skin from the
// record's "likeKey", and has a guide.
class LikeButton : public BaseView {
 public:
  using Completion = std::function<void(bool isIncrease)>;
  // The compact form hands it an empty completion.
  using ClickBlock = std::function<void(const Completion&)>;

  Ref<ImageView> iconImg;
  Ref<VectorPlayer> likeSuccessSvgaPlayer;
  Ref<CounterLabel> label;

  void autoInit(ClickBlock clickBlock = {});

  void bindData(Ref<const FeedInfo::ContentData> data);
  void likeSuccess(bool isIncrease);
  // Both roll by one, and end on the record's count.
  void increaseLikeCount();
  void decreaseLikeCount();
  void doLikedAnimation() { play(urls_.likeSvga); }
  void doUnlikedAnimation() { play(urls_.dislikeSvga); }
  // Invites the first like.
  void doLikeTipAnimation();

 private:
  struct Skin {
    std::string likeSvga;
    std::string dislikeSvga;
    std::string guideSvga;
    std::string icon_text;
    std::string likeImg;
    std::string unlikeImg;
  };

  bool isCompact() const { return context().package.sharedViews.compactLike; }
  Skin defaultSkin() const;
  Skin skinFor(const std::string& likeKey) const;
  void showIcon(bool liked);
  void showState(bool liked);
  void play(const std::string& address);

  Ref<const FeedInfo::ContentData> data_;
  Skin urls_;
  Timer start_;
  bool hasSetClipToBounds_ = false;
};

}  // namespace vexa
