#pragma once

#include "host/services/Facilities.h"
#include "host/ui/Ui.h"

namespace vexa {

// The host's comment input: a bar for the bottom of a page. It is open while it has the keyboard, and then
// stands above it. Sending leaves the text and the keyboard to whoever listens.
class CommentPanel : public Bindable, public ViewObject {
 public:
  // With a container the panel places itself in it.
  static Ref<CommentPanel> make(const Ui& ui, const Ref<View>& container = nullptr);

  Ref<View> rootView() const override { return bar_; }

  void show();
  void dismiss();
  bool isShowing() const;
  void setText(std::string_view text);
  void setPlaceholder(std::string_view text);

  std::function<void(const std::string& text)> onSend;
  // Runs whenever the panel has opened or closed.
  Action onHeightChanged;

 private:
  void build(const Ui& ui);
  void arrange();
  void send();

  Ref<View> bar_;
  Ref<TextField> field_;
  Ref<View> sendButton_;
};

// Offered by a host whose pages may make a `CommentPanel`.
struct CommentInput : Facility {
  static constexpr std::string_view kName = "CommentInput";
};

}  // namespace vexa
