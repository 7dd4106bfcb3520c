#pragma once

#include <map>
#include <optional>
#include <span>

#include "host/runtime/Bound.h"
#include "host/runtime/Console.h"
#include "host/value/Value.h"
#include "pages/schoolsearch/dral-basics/CallStack.h"
#include "pages/schoolsearch/dral-basics/Module.h"

namespace vexa::dral {

// A text that may be absent.
using Text = std::optional<std::string>;

// The runtime of one page: the modules that have loaded, their static values, and the call stack that it
// turns into source-level traces. It outlives every instance that it makes.
class DVM {
 public:
  struct FileInfo {
    std::string sourceFile;
    std::string sourcePackage;
    std::string sourceName;
    std::vector<int> lineNumberTable;
  };

  explicit DVM(const Console& console) : console(console) {}
  DVM(const DVM&) = delete;

  const Console& console;
  CallStack stack;
  // By chunk name.
  std::map<std::string, FileInfo> fileInfos;

  void define(const std::string& chunkName, FileInfo info) { fileInfos[chunkName] = std::move(info); }
  // Loads the module unless it has loaded: registers it, then its superclass, then whatever it imports.
  void import(const Module& module);
  // Puts one of the module's functions on the stack, for as long as the frame lives.
  CallStack::Frame enter(const Module& module, std::string_view function);

  // A fresh instance with no field set; one of its `init_` overloads comes next.
  template <typename Class>
  Ref<Class> create() {
    import(Class::kClass);
    auto instance = std::make_shared<Class>();
    instance->attach(*this, Class::kClass);
    return instance;
  }

  void setStatic(const Module& module, std::string_view name, Value value);
  // Looks along the superclass chain.
  Value staticValue(const Module& module, std::string_view name);

  // The source line of the last pair that starts at or before the line; 0 when there is none.
  static int locateLineNumber(int line, std::span<const int> lineNumberTable);
  // Without the overload suffix.
  static std::string_view trimName(std::string_view name);
  // Level 1 is this routine's own frame, 2 its caller.
  std::string traceback(const Text& message, int level);

 private:
  std::string describe(const CallStack::Call& call, bool named) const;

  // Has an entry for every module that has loaded.
  std::map<const Module*, Map> statics_;
};

// Base of the language's classes. Each has its module as `kClass`, and is made by `DVM::create`.
class Instance : public Object, public Bindable {
 public:
  const Module& runtimeClass() const { return *class_; }
  // What a list asks when it looks for this element.
  virtual bool equals(const Value& other) const { return other.object().get() == this; }

 protected:
  DVM& dvm() const { return *dvm_; }
  // For a method that the instance's own class declares.
  CallStack::Frame enter(std::string_view method) const { return dvm_->enter(*class_, method); }

 private:
  friend class DVM;
  void attach(DVM& dvm, const Module& runtimeClass) {
    dvm_ = &dvm;
    class_ = &runtimeClass;
  }

  DVM* dvm_ = nullptr;
  const Module* class_ = nullptr;
};

// An instance that has a string form.
class Printable {
 public:
  virtual ~Printable() = default;
  virtual Text toString_0() const = 0;
};

}  // namespace vexa::dral
