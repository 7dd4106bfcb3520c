#pragma once

#include "pages/util/PageContext.h"

namespace vexa {

// The memory views report their clicks as those of the personal page.
inline void recordMemoryClick(PageContext& context, int require_id, std::string_view action,
                              const Table& args) {
  context.RecordUtils.handleClick(
      RecordUtils::clickEventParam(require_id, "tamsa.personal_space_page", action, "", args));
}

}  // namespace vexa
