#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "localapi/http/HttpServer.h"

namespace vexa::localapi {

// The parts of a multipart/form-data body, whose Content-Type is `contentType`, their contents in the body;
// nothing when the body is not one, or is badly framed. Framing is strict: the body begins with the first
// boundary line, every line of a part's head ends in CRLF and names the part in its Content-Disposition, and
// the closing boundary ends it. What follows the closing boundary is ignored, as the form's epilogue.
std::optional<std::vector<HttpRequest::FormPart>> readForm(std::string_view contentType,
                                                           std::string_view body);

// Whether a Content-Type is that of a multipart form.
bool isForm(std::string_view contentType);

}  // namespace vexa::localapi
