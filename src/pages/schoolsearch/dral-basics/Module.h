#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vexa::dral {

class DVM;

// A unit of a source file: one of its classes, or its companion, which has its file-level items. Each is a
// constant; what loading it leaves behind is kept by a `DVM`.
struct Module {
  struct Function {
    std::string_view name;
    int sourceLine = 0;
  };

  std::string_view sourceFile;
  std::string_view sourcePackage;
  // The class; empty for a companion.
  std::string_view sourceName;
  // In the order of declaration. A function's place in it, from 1, is its script line.
  std::vector<Function> functions;
  const Module* superclass = nullptr;
  // Imports what the module uses, and sets its static values.
  void (*onLoad)(DVM&) = nullptr;

  // "dral.collections.DralList", "dral.UnitDral"; also its chunk name.
  std::string path() const;
  // "_dral_collections_DralList_", "_dral_Unit_Dral_"
  std::string globalName() const;
  // Pairs of a script line and a source line.
  std::vector<int> lineNumberTable() const;
  // 0 for a function that it does not declare.
  int scriptLineOf(std::string_view function) const;
  // Whether it is that class or one below it.
  bool isKindOf(const Module& other) const;
};

}  // namespace vexa::dral
