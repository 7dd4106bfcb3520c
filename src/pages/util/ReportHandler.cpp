/*
 * Builds the address of the shared report page from a report type and extra parameters, and opens
 * it in the page's window through a native link.
 */
#include "pages/util/ReportHandler.h"

#include <fmt/format.h>

#include "pages/util/PageContext.h"
#include "pages/util/StringUtils.h"
#include "pages/util/TableUtils.h"

namespace vexa {

std::string ReportHandler::reportUrlString(std::string_view reportType, const Table& params) const {
  auto address = fmt::format("{}?business={}&_bid=1001111", context_.settings.sharedReportUrl, reportType);
  for (const auto& [key, value] : tables::entriesOf(params)) {
    // A converted table's source stays in the app.
    if (isTableSourceKey(key)) continue;
    // The value is encoded so that it cannot end its parameter early: "a&b" under "id" becomes
    // "&id=a%26b".
    address += strings::append("&", key, "=", strings::urlEncode(value.toText()));
  }
  return address;
}

void ReportHandler::gotoReportPage(std::string_view reportType, const Table& params) const {
  if (reportType.empty()) return;
  context_.window.open(LuaWidgets::gotoNativeStringPrm("url", reportUrlString(reportType, params)));
}

}  // namespace vexa
