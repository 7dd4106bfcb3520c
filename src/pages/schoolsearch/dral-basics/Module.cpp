#include "pages/schoolsearch/dral-basics/Module.h"

#include <algorithm>

#include <fmt/format.h>

namespace vexa::dral {
namespace {

std::string_view stemOf(std::string_view file) {
  return file.substr(0, file.rfind('.'));
}

}  // namespace

std::string Module::path() const {
  const auto name = sourceName.empty() ? fmt::format("{}Dral", stemOf(sourceFile)) : std::string(sourceName);
  return sourcePackage.empty() ? name : fmt::format("{}.{}", sourcePackage, name);
}

std::string Module::globalName() const {
  std::string package(sourcePackage);
  std::ranges::replace(package, '.', '_');
  if (sourceName.empty()) return fmt::format("_{}_{}_Dral_", package, stemOf(sourceFile));
  return package.empty() ? fmt::format("_{}_", sourceName) : fmt::format("_{}_{}_", package, sourceName);
}

std::vector<int> Module::lineNumberTable() const {
  std::vector<int> table;
  for (int scriptLine = 1; const auto& function : functions) {
    table.insert(table.end(), {scriptLine++, function.sourceLine});
  }
  return table;
}

int Module::scriptLineOf(std::string_view function) const {
  const auto found = std::ranges::find(functions, function, &Function::name);
  return found == functions.end() ? 0 : found - functions.begin() + 1;
}

bool Module::isKindOf(const Module& other) const {
  return this == &other || (superclass && superclass->isKindOf(other));
}

}  // namespace vexa::dral
