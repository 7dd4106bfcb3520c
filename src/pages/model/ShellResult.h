#pragma once

#include "pages/model/Reading.h"

namespace vexa {

// The data of "/vexa/shell/result": a picture that the server has stylised.
struct ShellResult {
  // The job that produced it.
  std::string orgGuid;
  std::optional<int64_t> expressionType;
  std::string resultGuid;
  std::string imgUrl;
  // The picture laid on its background colour.
  std::string imgUrlWithBgColor;
  std::string resultGuidWithBgColor;
  // That colour, as the server sent it.
  Value autoAddBgColor;

  static ShellResult from(const Value& data);
};

}  // namespace vexa
