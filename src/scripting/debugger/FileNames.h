#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vexa::debugger {

// Removes doubled slashes, "/./" and the segments that a "/../" undoes.
std::string normalize_path(std::string path);

// The names under which the IDE knows the scripts' chunks: relative to the base directory, with "/" as
// separator, and in lower case where the file system ignores case.
class FileNames {
 public:
  explicit FileNames(bool iscasepreserving) : iscasepreserving_(iscasepreserving) {}

  const std::string& basedir() const { return basedir_; }
  void setBasedir(std::string_view directory);
  std::string removebasedir(std::string_view path) const;
  // The name as it is compared.
  std::string folded(std::string_view name) const;

  // The file name of a running chunk; that of source text is the text, quoted. Remade only when it changes.
  const std::string& enter(std::string_view chunkName);
  // The file that a breakpoint names: "-" is the one entered last.
  std::string breakpointFile(std::string_view name) const;
  // A frame's source in a stack capture.
  std::string frameSource(std::string_view chunkName) const;

 private:
  std::string fileName(std::string_view chunkName) const;

  bool iscasepreserving_;
  std::string basedir_;
  std::optional<std::string> lastsource_;
  std::optional<std::string> lastfile_;
};

}  // namespace vexa::debugger
