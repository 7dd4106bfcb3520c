#include "scripting/debugger/FileNames.h"

#include "scripting/debugger/Literals.h"
#include "scripting/debugger/Text.h"

namespace vexa::debugger {
namespace {

constexpr std::string_view kFileMark = "@";
constexpr size_t kNone = std::string::npos;

}  // namespace

std::string normalize_path(std::string path) {
  for (const std::string_view run : {"/./", "//"}) {
    for (size_t at; (at = path.find(run)) != kNone;) path.replace(at, run.size(), "/");
  }
  for (size_t at; (at = path.find("/../", 1)) != kNone;) {
    const size_t segment = path.rfind('/', at - 1) + 1;
    path.erase(segment, at + 4 - segment);
  }
  if (path.starts_with("../") || path.starts_with("/../")) path.erase(path.find("../"), 3);
  return path;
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
