#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vexa::localapi {

// Which requests the server answers: those of the app that started it. A request must name the server by
// its own address as its Host, and carry the key, which each gate makes afresh; only the GET and HEAD
// requests of the open folders need no key.
//
// The gate is set up before the server serves, and then only read, from any thread.
class Gate {
 public:
  // Makes the key, or throws std::runtime_error when there is no random source.
  Gate();

  const std::string& key() const { return key_; }
  // The server's own address, like "127.0.0.1:41823".
  void setHost(std::string host) { host_ = std::move(host); }
  // `folders` are path prefixes, like "/web/".
  void open(std::vector<std::string> folders) { openFolders_ = std::move(folders); }

  // `host` and `givenKey` are the request's headers, empty when it has none.
  bool admits(std::string_view host, std::string_view method, std::string_view path,
              std::string_view givenKey) const;
  // Whether `givenKey` is the key.
  bool knows(std::string_view givenKey) const;

 private:
  const std::string key_;
  std::string host_;
  std::vector<std::string> openFolders_;
};

}  // namespace vexa::localapi
