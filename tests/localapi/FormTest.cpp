#include <fmt/format.h>
#include <gmock/gmock.h>

#include "localapi/http/Form.h"

namespace vexa::localapi {
namespace {

using Parts = std::vector<std::tuple<std::string, std::string, bool>>;

std::optional<Parts> partsOf(std::string_view type, std::string_view body) {
  const auto form = readForm(type, body);
  if (!form) return std::nullopt;
  Parts parts;
  for (const auto& part : *form) parts.emplace_back(part.name, part.content, part.isFile);
  return parts;
}

TEST(Form, ReadsTheFieldsAndFilesOfAStrictlyFramedForm) {
  constexpr auto type = "multipart/form-data; boundary=b0";
  const auto field = "Content-Disposition: form-data; name=\"scene\"\r\n\r\nsea";
  const auto file =
      "Content-Disposition: form-data; name=\"fileblock\"; filename=\"a.jpg\"\r\nContent-Type: "
      "image/jpeg\r\n\r\n"
      "\xff\xd8\r\n--b\r\n";
  const Parts both{{"scene", "sea", false}, {"fileblock", "\xff\xd8\r\n--b\r\n", true}};
  const std::tuple<std::string, std::string, std::optional<Parts>> cases[] = {
      {type, fmt::format("--b0\r\n{}\r\n--b0\r\n{}\r\n--b0--\r\n", field, file), both},
      {"Multipart/Form-Data; boundary=\"b0\"", fmt::format("--b0\r\n{}\r\n--b0--", field),
       Parts{{"scene", "sea", false}}},
      // What follows the end is not the form's.
      {type, fmt::format("--b0\r\n{}\r\n--b0--\r\nepilogue", field), Parts{{"scene", "sea", false}}},
      {type, "--b0--\r\n", Parts{}},
      {type, fmt::format("--b0\r\n{}\r\n--b0\r\n", field), std::nullopt},
      {type, fmt::format("--b0\r\n{}", field), std::nullopt},
      {type, fmt::format("preamble\r\n--b0\r\n{}\r\n--b0--", field), std::nullopt},
      {type, "--b0\r\nContent-Disposition: form-data\r\n\r\nsea\r\n--b0--", std::nullopt},
      {type, "--b0\r\nContent-Disposition: attachment; name=\"a\"\r\n\r\nsea\r\n--b0--", std::nullopt},
      {type, "--b0\r\nContent-Disposition: form-data; name=\"a\"\nX: y\r\n\r\nsea\r\n--b0--", std::nullopt},
      {type, "--b0\r\nContent-Disposition: form-data; name=\"a\r\n\r\nsea\r\n--b0--", std::nullopt},
      {type, "--b0\r\nX-Other: 1\r\n\r\nsea\r\n--b0--", std::nullopt},
      {type, fmt::format("--b0 \r\n{}\r\n--b0--", field), std::nullopt},
      {"multipart/form-data", fmt::format("--\r\n{}\r\n----", field), std::nullopt},
      {"multipart/mixed; boundary=b0", fmt::format("--b0\r\n{}\r\n--b0--", field), std::nullopt},
      // A boundary may have 70 characters, and no more.
      {"multipart/form-data; boundary=" + std::string(70, 'b'),
       fmt::format("--{0}\r\n{1}\r\n--{0}--", std::string(70, 'b'), field), Parts{{"scene", "sea", false}}},
      {"multipart/form-data; boundary=" + std::string(71, 'b'),
       fmt::format("--{0}\r\n{1}\r\n--{0}--", std::string(71, 'b'), field), std::nullopt},
  };
  for (const auto& [contentType, body, expected] : cases)
    EXPECT_EQ(partsOf(contentType, body), expected) << contentType << "\n" << body;
}

}  // namespace
}  // namespace vexa::localapi
