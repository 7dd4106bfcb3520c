#pragma once

#include "host/value/Value.h"

namespace vexa {

class PageContext;

// The business values that the report page knows.
struct ReportType {
  static constexpr std::string_view group = "group";
  static constexpr std::string_view feed = "vantor_post_report";
  static constexpr std::string_view comment = "vantor_comment_report";
  static constexpr std::string_view user = "vantor_profile";
  static constexpr std::string_view im = "vantor_msg";
  static constexpr std::string_view detail_comment = "feed_comment_report";
};

// Opens the shared web page on which abuse is reported.
class ReportHandler {
 public:
  explicit ReportHandler(PageContext& context) : context_(context) {}

  std::string reportUrlString(std::string_view reportType, const Table& params = {}) const;
  // An empty type opens nothing.
  void gotoReportPage(std::string_view reportType, const Table& params = {}) const;

 private:
  PageContext& context_;
};

}  // namespace vexa
