/*
 * Keeps the server's switches as one map, which isOn and set interpret by key.
 */
#include "pages/model/NotificationSetting.h"

#include "pages/util/TableUtils.h"

namespace vexa {

NotificationSetting NotificationSetting::from(const Value& data) {
  return {tables::sourceOf(data)};
}

}  // namespace vexa
