#pragma once

#include "pages/util/BaseClass.h"
#include "pages/widget/NavWidget.h"

// Small pieces that give the package's pages one look.
namespace vexa::login {

inline constexpr double kPageMargin = 20;
inline constexpr double kBarHeight = 60;
inline constexpr double kBarRadius = 20;

// The top bar, below the status bar and without its right item.
Ref<NavWidget> topBar(PageContext& context, std::string_view title = {});

// A white raised bar for a page's main action, with `content` in its middle.
Ref<View> actionBar(const Ui& ui, const Ref<View>& content, Action onClick = {});
Ref<Label> actionText(const Ui& ui, std::string_view text);
// The action bar that reads "登录 / 注册".
Ref<View> signInBar(const Ui& ui, Action onClick = {});

// How far above the screen's edge a page's last control ends.
double bottomMargin(const PageContext& context);

}  // namespace vexa::login
