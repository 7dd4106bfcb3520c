#pragma once

#include "pages/util/BaseClass.h"

namespace vexa {

// A class at run time: a name, a parent, and members that its objects and subclasses read until they have
// their own. Each page has its own classes, so changing one reaches no other page; they last as long as the
// page.
class Class : public Object, public std::enable_shared_from_this<Class> {
 public:
  // The kind tag, which every object reads as "__classUniqueId".
  static constexpr std::string_view kUniqueId = "00008030-000471E10A2A802E";

  // The run-time class of a C++ class. From now on it and its subclasses can `create` objects of that class.
  template <std::derived_from<BaseClass> T>
  static Class& of(PageContext& context) {
    Class& found = of(context, *classInfoOf<T>());
    if (!found.allocator_) found.standFor(&allocator<T>, constructorOf<T>());
    return found;
  }
  Class(const Class&) = delete;

  Class& inherit(std::optional<std::string> className = {});
  // Makes an object of the nearest C++ class, and runs the most derived member "autoInit" with the arguments.
  Ref<BaseClass> create(const Arguments& arguments = {});

  const std::optional<std::string>& className() const { return className_; }
  // The root is its own parent.
  Class& superclass() const { return *superclass_; }
  const std::optional<std::string>& superclassName() const { return superclass_->className_; }
  bool isRoot() const { return superclass_ == this; }

  // Its own member, else that of the nearest ancestor.
  Value member(std::string_view name) const;
  Class& define(std::string_view name, Value value);
  const Map& ownMembers() const { return members_; }

 private:
  friend class BaseClass;
  struct Registry;
  using Allocator = Ref<BaseClass> (*)(PageContext&);
  using Constructor = void (*)(BaseClass&);

  template <typename T>
  static Ref<BaseClass> allocator(PageContext& context) {
    return BaseClass::allocate<T>(context);
  }
  // Runs the class's C++ `autoInit`; null when that is the root's.
  template <typename T>
  static Constructor constructorOf() {
    if constexpr (requires { requires std::same_as<decltype(&T::autoInit), void (BaseClass::*)()>; }) {
      return nullptr;
    } else if constexpr (requires(T & object) { object.autoInit(); }) {
      return [](BaseClass& object) { dynamic_cast<T&>(object).autoInit(); };
    } else {
      return [](BaseClass&) { ensure(false, "this autoInit takes C++ arguments, which only make can pass"); };
    }
  }
  static Class& of(PageContext& context, const ClassInfo& info);
  static Class& add(PageContext& context, std::optional<std::string> className, Class* superclass);
  Class(PageContext& context, std::optional<std::string> className, Class* superclass);
  void standFor(Allocator allocator, Constructor constructor);
  void defineRootMembers();

  PageContext& context_;
  std::optional<std::string> className_;
  Class* superclass_;
  Allocator allocator_ = nullptr;
  Map members_;
};

// Both give a class another operation, and false without a name or a function. `swizz_lua_method` needs a
// former operation, which stays reachable as "ori_" and the name.
bool swizz_lua_method(Class& target, std::string_view name, const Value& newFunc);
bool replace_lua_method(Class& target, std::string_view name, const Value& newFunc);

}  // namespace vexa
