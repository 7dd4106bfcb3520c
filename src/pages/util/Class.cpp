/*
 * Implements classes that exist at run time, each with a table of members and a link to its
 * superclass. Those that stand for C++ types and those made by `inherit` are owned by one registry
 * in the page context. A lookup climbs to the root, whose members wrap C++ methods of `BaseClass`
 * so that `invoke` can reach them with the receiver as argument 0. `create` allocates the C++
 * object, gives it its run-time class and only then runs "autoInit".
 */
#include "pages/util/Class.h"

namespace vexa {
namespace {

// A root operation as a member: `body` gets the receiver and all the arguments.
template <typename Body>
Value method(Body body) {
  return Function::of([body](const Arguments& arguments) -> Value {
    const auto self = arguments[0].object<BaseClass>();
    ensure(self != nullptr, "the receiver should be a BaseClass instance");
    if constexpr (std::is_void_v<decltype(body(*self, arguments))>) {
      body(*self, arguments);
      return {};
    } else {
      return body(*self, arguments);
    }
  });
}

BaseClass::Observer observerOf(const Value& callback) {
  const auto function = callback.object<Function>();
  // `addObserver` refuses an empty observer, so a callback that is not a function fails at
  // registration and not at the first change.
  if (!function) return {};
  return [function](const Value& oldValue, const Value& newValue) { (*function)({oldValue, newValue}); };
}

const Class& classIn(const Value& value) {
  const auto given = value.object<Class>();
  ensure(given != nullptr, "the argument should be a class");
  return *given;
}

// Whether the task ran to its end, and its result if so.
Array safeCallOf(const Value& receiver, const Value& task) {
  const auto function = task.object<Function>();
  ensure(function != nullptr, "task should be a function");
  const auto result =
      receiver.object<BaseClass>()->safeCall([&](BaseClass&) { return (*function)({receiver}); });
  // The first entry tells a failed task from one that returned nothing, since the second is absent
  // in both cases.
  return {result.has_value(), result.value_or(Value())};
}

}  // namespace

struct Class::Registry {
  std::vector<Ref<Class>> classes;
  std::map<const ClassInfo*, Class*> byInfo;
};

Class::Class(PageContext& context, std::optional<std::string> className, Class* superclass)
    : context_(context), className_(std::move(className)), superclass_(superclass ? superclass : this) {
  // A class without a superclass points to itself, so every walk up the chain has to test
  // `isRoot()` to end.
  if (isRoot()) defineRootMembers();
}

Class& Class::add(PageContext& context, std::optional<std::string> className, Class* superclass) {
  return *context.load<Registry>().classes.emplace_back(new Class(context, std::move(className), superclass));
}

Class& Class::of(PageContext& context, const ClassInfo& info) {
  // The reference stays valid while the recursion inserts the ancestors, because a `std::map` does
  // not move its elements.
  Class*& known = context.load<Registry>().byInfo[&info];
  if (!known)
    known = &add(context, std::string(info.name), info.parent ? &of(context, *info.parent) : nullptr);
  return *known;
}

void Class::standFor(Allocator allocator, Constructor constructor) {
  allocator_ = allocator;
  // An "autoInit" already defined on this very class is kept; an inherited one does not count and
  // is overridden.
  if (!constructor || members_.contains("autoInit")) return;
  define("autoInit", method([constructor](BaseClass& self, const Arguments& in) {
           constructor(self);
           return in[0];
         }));
}

Class& Class::inherit(std::optional<std::string> className) {
  return add(context_, std::move(className), this);
}

Ref<BaseClass> Class::create(const Arguments& arguments) {
  // The search ends at the root at the latest, which gets its allocator in `defineRootMembers`.
  const Class* concrete = this;
  while (!concrete->allocator_) concrete = concrete->superclass_;
  const auto object = concrete->allocator_(context_);
  // Has to come before "autoInit", which is looked up through the run-time class; otherwise the
  // version of the C++ type would run.
  object->assumeClass(*this);
  object->invoke("autoInit", arguments);
  object->finishMaking();
  return object;
}

Value Class::member(std::string_view name) const {
  // These three names are answered before the table is read, so a member defined under one of them
  // is not found by a lookup.
  if (name == "_ClassName") return className_;
  if (name == "superclass") return superclass_->shared_from_this();
  if (name == "superclassName") return superclassName();
  return members_.contains(name) || isRoot() ? members_[name] : superclass_->member(name);
}

Class& Class::define(std::string_view name, Value value) {
  members_.put(name, std::move(value));
  return *this;
}

void Class::defineRootMembers() {
  using In = const Arguments&;
  allocator_ = &allocator<BaseClass>;
  members_ = {
      {"__classUniqueId", kUniqueId},
      {"autoInit", method([](BaseClass&, In in) { return in[0]; })},
      {"responseToFunc", method([](BaseClass& self, In in) { return self.responseToFunc(in[1].text()); })},
      {"safeCall", method([](BaseClass&, In in) { return safeCallOf(in[0], in[1]); })},
      {"isKindOfClass", method([](BaseClass& self, In in) { return self.isKindOfClass(classIn(in[1])); })},
      {"isMemberOfClass",
       method([](BaseClass& self, In in) { return self.isMemberOfClass(classIn(in[1])); })},
      {"class", method([](BaseClass& self, In) {
         return Array{self.runtimeClass().shared_from_this(), self.runtimeClass().className()};
       })},
      {"classTraceBack", method([](BaseClass& self, In in) {
         return in[1].isText() ? self.classTraceBack(in[1].text()) : self.classTraceBack();
       })},
      {"release", method([](BaseClass& self, In) { self.release(); })},
      {"createUUID", method([](BaseClass& self, In) { return self.createUUID(); })},
      {"addObserver", method([](BaseClass& self, In in) {
         self.addObserver(in[1].object<BaseClass>(), in[2].text(), observerOf(in[3]), in[4].flag());
       })},
      {"removeObserver",
       method([](BaseClass& self, In in) { self.removeObserver(in[1].object<BaseClass>(), in[2].text()); })},
  };
}

bool swizz_lua_method(Class& target, std::string_view name, const Value& newFunc) {
  // Read before the replacement, which would otherwise be saved as its own original. The former
  // member may be inherited, but both entries go into `target`, so its superclass is unchanged:
  // "show" gets the new function and "ori_show" the old one.
  const Value former = target.member(name);
  if (former.isAbsent() || !replace_lua_method(target, name, newFunc)) return false;
  target.define("ori_" + std::string(name), former);
  return true;
}

bool replace_lua_method(Class& target, std::string_view name, const Value& newFunc) {
  if (name.empty() || !newFunc.object<Function>()) return false;
  // Operations are looked up at each `invoke`, so existing objects use the new function from their
  // next call, unless they or a nearer subclass have their own under that name.
  target.define(name, newFunc);
  return true;
}

}  // namespace vexa
