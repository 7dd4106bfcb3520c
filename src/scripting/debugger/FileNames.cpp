#include "scripting/debugger/FileNames.h"

#include <algorithm>
#include <vector>

#include "scripting/debugger/Literals.h"
#include "scripting/debugger/Text.h"

namespace vexa::debugger {
namespace {

constexpr std::string_view kFileMark = "@";
constexpr size_t kNone = std::string::npos;

}  // namespace

// One pass over the segments between slashes. An empty one, or ".", goes unless it is the first or the last.
// A ".." that a slash follows takes the segment before it along, unless that is the empty one in front of a
// leading slash: a ".." too, as the first in "../../x".
std::string normalize_path(std::string path) {
  std::string kept;
  kept.reserve(path.size());
  std::vector<size_t> starts;  // Of the segments in `kept`.
  const std::string_view whole = path;
  for (size_t start = 0;;) {
    const size_t end = std::min(whole.find('/', start), whole.size());
    const auto segment = whole.substr(start, end - start);
    const bool first = start == 0, last = end == whole.size();
    if (!last && segment == ".." && !starts.empty() && starts.back() < kept.size()) {
      kept.resize(starts.back() > 0 ? starts.back() - 1 : 0);
      starts.pop_back();
    } else if (first || last || (!segment.empty() && segment != ".")) {
      if (!starts.empty()) kept += '/';
      starts.push_back(kept.size());
      kept += segment;
    }
    if (last) break;
    start = end + 1;
  }
  if (kept.starts_with("../") || kept.starts_with("/../")) kept.erase(kept.find("../"), 3);
  return kept;
}

void FileNames::setBasedir(std::string_view directory) {
  basedir_ = directory;
  lastsource_.reset();
}

std::string FileNames::removebasedir(std::string_view path) const {
  if (folded(path).starts_with(folded(basedir_))) path.remove_prefix(basedir_.size());
  return std::string(path);
}

std::string FileNames::folded(std::string_view name) const {
  return iscasepreserving_ ? ascii::lowered(std::string(name)) : std::string(name);
}

const std::string& FileNames::enter(std::string_view chunkName) {
  if (lastsource_ != chunkName) {
    lastsource_ = chunkName;
    lastfile_ = fileName(chunkName);
  }
  return *lastfile_;
}

std::string FileNames::breakpointFile(std::string_view name) const {
  return folded(name == "-" && lastfile_ ? *lastfile_ : name);
}

std::string FileNames::frameSource(std::string_view chunkName) const {
  if (!takePrefix(chunkName, kFileMark)) return std::string(chunkName);
  const auto path = replaced(chunkName, '\\', '/');
  return removebasedir(path.starts_with("./") ? path.substr(2) : path);
}

std::string FileNames::fileName(std::string_view chunkName) const {
  if (!takePrefix(chunkName, kFileMark) && chunkName.find_first_of("\r\n") != kNone) {
    return debugger::quoted(chunkName);
  }
  auto path = replaced(chunkName, '\\', '/');
  if (path.starts_with("../")) path = basedir_ + path;
  if (path.find("/./") != kNone || path.find("/../") != kNone) path = normalize_path(path);
  path = folded(path);
  return replaced(path.starts_with("./") ? path.substr(2) : removebasedir(path), '\n', ' ');
}

}  // namespace vexa::debugger
