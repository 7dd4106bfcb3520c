#include "pages/feeddetail/Common.h"

namespace vexa::feeddetail {
namespace {

constexpr double kCloseSeconds = 1;

}  // namespace

bool isSignedInUser(const PageContext& context, std::string_view userId) {
  return !userId.empty() && userId == context.session.userId();
}

void record(PageContext& context, std::string_view key, const Map& parameters) {
  try {
    context.analytics.upload(key, parameters);
  } catch (const std::exception& failure) {
    context.print(failure.what());
  }
}

void showAvatar(const PageContext& context, const Ref<ImageView>& view, const std::string& urlOrId) {
  urlOrId.empty() ? view->image("") : context.avatar(view, urlOrId);
}

void closeSoon(PageContext& context) {
  Window& window = context.window;
  window.scope().delay(kCloseSeconds, window.bound([&window] { window.close(); }));
}

}  // namespace vexa::feeddetail
