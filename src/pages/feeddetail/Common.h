#pragma once

#include "pages/util/PageContext.h"

namespace vexa::feeddetail {

// Stands in analytics records for a user id that is not given away.
inline constexpr std::string_view kWithheldId = "暂时不给";

bool isSignedInUser(const PageContext& context, std::string_view userId);

// An analytics upload whose failure is ignored.
void record(PageContext& context, std::string_view key, const Map& parameters);

// Shows a user's picture in a view that may have shown another's.
void showAvatar(const PageContext& context, const Ref<ImageView>& view, const std::string& urlOrId);

// Closes the page once its last toast has been read.
void closeSoon(PageContext& context);

}  // namespace vexa::feeddetail
