#pragma once

#include <filesystem>
#include <functional>

#include "host/runtime/Console.h"
#include "host/services/Preferences.h"
#include "host/value/Value.h"

namespace vexa::desktop {

// Texts in one JSON file, written through at every change. A file that was read and is not a JSON object, or
// whose texts `isReadable` refuses, is set aside as NAME.corrupt (NAME.corrupt-2 when that is taken, and so
// on), with a message, and the store starts empty. A file that cannot be read at all (permissions, I/O, not a
// regular file, far too large) is kept as it is, with a message: the store starts empty and, for the life of
// this object, writes nothing. A write that fails leaves the file as it was, with a message; the store keeps
// the change, and its next write holds it.
class FilePreferences : public Preferences {
 public:
  FilePreferences(std::filesystem::path file, Console console,
                  const std::function<bool(const Preferences&)>& isReadable = {});

  bool contains(std::string_view key) const override { return values_.contains(key); }
  std::string get(std::string_view key, std::string_view fallback = {}) const override;
  void save(std::string_view key, std::string_view value) override;

 private:
  void setAside();

  std::filesystem::path file_;
  Console console_;
  Map values_;
  // The file could not be read, so it is not written either.
  bool kept_ = false;
};

}  // namespace vexa::desktop
