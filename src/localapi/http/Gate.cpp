/*
 * Makes a random key when a gate is built, then judges each request by its host, method, path and
 * key. The host is compared first, so a wrong one is turned away even with the right key. After
 * that, a GET or HEAD under an open folder passes without the key being looked at.
 */
#include "localapi/http/Gate.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <stdexcept>

#include <fmt/format.h>
#include <sys/random.h>

namespace vexa::localapi {
namespace {

constexpr size_t kKeyBytes = 32;

std::string freshKey() {
  std::array<unsigned char, kKeyBytes> bytes{};
  for (size_t got = 0; got < bytes.size();) {
    // A call may give fewer bytes than asked or be interrupted, so the loop goes on from `got`; an
    // interrupted call returns -1, which counts as 0 bytes.
    const auto read = ::getrandom(bytes.data() + got, bytes.size() - got, 0);
    if (read < 0 && errno != EINTR) throw std::runtime_error("the local API found no random source");
    got += std::max<ssize_t>(read, 0);
  }
  std::string key;
  for (const auto byte : bytes) key += fmt::format("{:02x}", byte);
  return key;
}

// Takes as long for any text of the key's length, however much of it matches.
bool isKey(std::string_view given, std::string_view key) {
  if (given.size() != key.size()) return false;
  unsigned difference = 0;
  // Differences are gathered instead of returning at the first, which would let the time tell how
  // much matched.
  for (size_t i = 0; i < key.size(); ++i) difference |= static_cast<unsigned char>(given[i] ^ key[i]);
  return difference == 0;
}

}  // namespace

Gate::Gate() : key_(freshKey()) {}

bool Gate::admits(std::string_view host, std::string_view method, std::string_view path,
                  std::string_view givenKey) const {
  if (host != host_) return false;
  const auto isOpen = [&](const std::string& folder) { return path.starts_with(folder); };
  return ((method == "GET" || method == "HEAD") && std::ranges::any_of(openFolders_, isOpen)) ||
         knows(givenKey);
}

bool Gate::knows(std::string_view givenKey) const {
  return isKey(givenKey, key_);
}

}  // namespace vexa::localapi
