/*
 * Collects what the Beast parser reports while it reads a request. The request line and the chosen
 * fields go into `head_`, and the body, whether sent plain or in chunks, into `body_`. The end of
 * the header sets a flag that makes later fields be ignored. The callbacks copy the text they are
 * given, since the views point into the parser's input.
 */
#include "localapi/http/RequestParser.h"

#include <algorithm>

#include <boost/beast/core/string.hpp>

#include "localapi/http/HttpServer.h"
#include "localapi/http/Limits.h"

namespace vexa::localapi::serving {

namespace beast = boost::beast;
namespace http = beast::http;

void RequestParser::on_request_impl(http::verb method, beast::string_view methodText,
                                    beast::string_view target, int version, beast::error_code&) {
  head_.method = method;
  head_.methodText = methodText;
  head_.target = target;
  head_.version = static_cast<unsigned>(version);
}

void RequestParser::on_field_impl(http::field name, beast::string_view nameText, beast::string_view value,
                                  beast::error_code&) {
  // Without this, a trailer could supply a host or a key after the head had been judged, or raise
  // the counters.
  if (headerDone_) return;
  const auto keep = [&](std::string& kept) {
    if (kept.empty()) kept = value;
  };
  switch (name) {
    // The counters rise at each occurrence while the kept text stays, so a repeated field can
    // still be noticed.
    case http::field::host: ++head_.hosts; return keep(head_.host);
    case http::field::content_length: ++head_.lengths; return keep(head_.contentLength);
    case http::field::transfer_encoding: ++head_.encodings; return keep(head_.transferEncoding);
    case http::field::authorization: return keep(head_.authorization);
    case http::field::content_encoding: return keep(head_.contentEncoding);
    case http::field::content_type: return keep(head_.contentType);
    case http::field::expect: return keep(head_.expect);
    case http::field::range: return keep(head_.range);
    case http::field::if_range: return keep(head_.ifRange);
    case http::field::unknown:
      // Beast has no constant for this header, so it arrives as unknown and is told by its name,
      // in any case of letters.
      if (beast::iequals(nameText, HttpServer::kKeyHeader)) keep(head_.key);
      return;
    default: return;
  }
}

void RequestParser::on_body_init_impl(const boost::optional<std::uint64_t>& length, beast::error_code&) {
  // The length is only the peer's claim, so the memory set aside for it is capped.
  if (length) body_.reserve(std::min<std::uint64_t>(*length, kLargestBody));
}

size_t RequestParser::on_body_impl(beast::string_view body, beast::error_code&) {
  body_.append(body);
  // Returning the full size tells the parser that all of it was consumed.
  return body.size();
}

void RequestParser::on_chunk_header_impl(std::uint64_t, beast::string_view extensions,
                                         beast::error_code& error) {
  // Setting the error stops the parse, so a chunk line like "5;a=b" is refused.
  if (!extensions.empty()) error = http::error::bad_chunk_extension;
}

size_t RequestParser::on_chunk_body_impl(std::uint64_t, beast::string_view body, beast::error_code&) {
  body_.append(body);
  return body.size();
}

}  // namespace vexa::localapi::serving
