/*
 * Reads a request's parameters, paging and upload within set bounds, and shapes rows into an
 * answer's list.
 */
#include "localapi/api/Call.h"

#include <algorithm>

#include <fmt/format.h>

namespace vexa::localapi {
namespace {

constexpr int64_t kUsualRows = 20;
constexpr int64_t kFarthestStart = 1'000'000'000;

}  // namespace

// With a count of 20 the query fetches up to 21 rows; a 21st is dropped and only shows that more
// follow.
int Page::trim(std::vector<Map>& rows) const {
  if (std::ssize(rows) <= count) return 0;
  rows.resize(count);
  return 1;
}

int64_t Call::whole(std::string_view key, int64_t fallback) const {
  return Value(parameters[key].toNumber()).whole(fallback);
}

Page Call::page(std::string_view startKey, int64_t mostRows) const {
  const auto count = whole("count");
  // A count that is missing, zero or negative becomes 20, and a larger one is cut to `mostRows`.
  return {std::clamp<int64_t>(whole(startKey), 0, kFarthestStart),
          std::min(count > 0 ? count : kUsualRows, mostRows)};
}

std::string_view Call::file(size_t mostMegabytes) const {
  const auto part = std::ranges::find_if(request.form, &HttpRequest::FormPart::isFile);
  require(part != request.form.end(), Code::BadRequest, "没有收到文件");
  // The shift turns megabytes into bytes: 5 becomes 5242880.
  require(part->content.size() <= mostMegabytes << 20, Code::BadRequest,
          fmt::format("文件不能超过{}MB", mostMegabytes));
  return part->content;
}

Array listOf(const std::vector<Map>& rows, const std::function<Map(const Map&)>& record) {
  Array list;
  for (const auto& row : rows) list.add(record(row));
  return list;
}

}  // namespace vexa::localapi
