#pragma once

#include <string>

#include <boost/beast/http/basic_parser.hpp>

namespace vexa::localapi::serving {

// The fields of a request's head that the server reads; the others are framed, and dropped as they come.
struct RequestHead {
  boost::beast::http::verb method = boost::beast::http::verb::unknown;
  std::string methodText, target;
  unsigned version = 11;
  // The first of each.
  std::string host, key, authorization, contentLength, transferEncoding, contentEncoding, contentType, expect,
      range, ifRange;
  size_t hosts = 0, lengths = 0, encodings = 0;
};

// A request's parser that keeps of its head only what the server reads, so that a head of many fields costs
// only their reading, and its body whole. A chunk's size line must hold hex digits alone.
class RequestParser : public boost::beast::http::basic_parser<true> {
 public:
  const RequestHead& head() const { return head_; }
  std::string& body() { return body_; }

 private:
  void on_request_impl(boost::beast::http::verb method, boost::beast::string_view methodText,
                       boost::beast::string_view target, int version,
                       boost::beast::error_code& error) override;
  void on_response_impl(int, boost::beast::string_view, int, boost::beast::error_code&) override {}
  void on_field_impl(boost::beast::http::field name, boost::beast::string_view nameText,
                     boost::beast::string_view value, boost::beast::error_code& error) override;
  void on_header_impl(boost::beast::error_code&) override { headerDone_ = true; }
  void on_body_init_impl(const boost::optional<std::uint64_t>& length,
                         boost::beast::error_code& error) override;
  size_t on_body_impl(boost::beast::string_view body, boost::beast::error_code& error) override;
  void on_chunk_header_impl(std::uint64_t size, boost::beast::string_view extensions,
                            boost::beast::error_code& error) override;
  size_t on_chunk_body_impl(std::uint64_t remain, boost::beast::string_view body,
                            boost::beast::error_code& error) override;
  void on_finish_impl(boost::beast::error_code&) override {}

  RequestHead head_;
  std::string body_;
  // Fields after the head are a chunked body's trailer, which the server does not read.
  bool headerDone_ = false;
};

}  // namespace vexa::localapi::serving
