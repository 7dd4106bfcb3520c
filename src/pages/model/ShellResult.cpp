/*
 * Reads the result of a stylised picture, keeping its background colour in the form the server
 * used.
 */
#include "pages/model/ShellResult.h"

#include "pages/util/TableUtils.h"

namespace vexa {

ShellResult ShellResult::from(const Value& data) {
  const Value& color = data["autoAddBgColor"];
  // A colour that arrives as a table is taken from the source map instead of the converted data;
  // any other kind is kept directly.
  return {
      .orgGuid = data["orgGuid"].toText(),
      .expressionType = readWhole(data["expressionType"]),
      .resultGuid = data["resultGuid"].toText(),
      .imgUrl = data["imgUrl"].text(),
      .imgUrlWithBgColor = data["imgUrlWithBgColor"].text(),
      .resultGuidWithBgColor = data["resultGuidWithBgColor"].toText(),
      .autoAddBgColor = color.isTable() ? tables::sourceOf(data)["autoAddBgColor"] : color,
  };
}

}  // namespace vexa
