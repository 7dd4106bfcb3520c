#pragma once

#include "host/navigation/Phone.h"
#include "host/services/Sharing.h"

namespace vexa::desktop {

// Stands in for the app that `Interface` shares to: an alert asks whether the share succeeds or is cancelled.
template <std::derived_from<Sharing> Interface>
class DeskSharing : public Interface {
 public:
  // What the app's chats and its timeline are called.
  DeskSharing(Phone& phone, std::string chat, std::string timeline)
      : phone_(phone), chat_(std::move(chat)), timeline_(std::move(timeline)) {}

  void sharePicture(const std::string& id, const Map& content) override { ask("[图片] ", id, content); }
  void shareVideo(const std::string& id, const Map& content) override { ask("[视频] ", id, content); }

 private:
  void ask(const std::string& kind, const std::string& id, const Map& content) {
    const auto report = [&events = phone_.events, id](int place) {
      events.announce(kShareResultEvent, Map{{"success", place == 2 ? 1 : 0}, {"uuid", id}});
    };
    phone_.overlays.alert(phone_.screen.ui(), {"分享到" + (content["isSession"] == 1 ? chat_ : timeline_),
                                               kind + content["title"].text(),
                                               {"取消", "发送"},
                                               report});
  }

  Phone& phone_;
  std::string chat_;
  std::string timeline_;
};

}  // namespace vexa::desktop
