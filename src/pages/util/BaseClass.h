#pragma once

#include "pages/util/Assertion.h"
#include "pages/util/ClassInfo.h"
#include "pages/util/Function.h"
#include "pages/util/PageContext.h"

namespace vexa {

class Class;

// The root of every class of a page. `make<T>(arguments...)` creates an object and runs its public
// `autoInit`, which is where construction happens: by then the object has its context and can hand out
// `bound` callbacks. A parent's `autoInit` runs only when the subclass calls it.
//
// Besides its C++ members an object has a run-time `Class` and named fields, which can be observed.
class BaseClass : public Bindable, public Object {
 public:
  using Lineage = Extends<BaseClass, void>;
  using Observer = std::function<void(const Value& oldValue, const Value& newValue)>;

  BaseClass();
  ~BaseClass() override;
  void autoInit() {}

  PageContext& context() const { return *context_; }
  // 8-4-4-4-12 random characters of 0-9 and a-z.
  std::string createUUID() const;

  // An object's own field, else the member of its class or of the nearest ancestor that has one.
  Value field(std::string_view name) const;
  // Observers hear of it before the value is stored. An absent value removes the field.
  void setField(std::string_view name, const Value& value);
  // The object's own fields, then what it inherits.
  Table allFields() const;
  // Calls the operation of that name, with the object before the arguments.
  Value invoke(std::string_view name, const Arguments& arguments = {});
  // Releases the objects in its fields, and clears them. A class with members to let go of adds to it.
  virtual void release();

  Class& runtimeClass() const;
  bool responseToFunc(std::string_view funcName) const;
  bool isKindOfClass(const Class& other) const;
  bool isMemberOfClass(const Class& other) const;
  std::string classTraceBack(std::optional<std::string> prefix = {}) const;
  // The task's result, or nothing when it failed.
  std::optional<Value> safeCall(const std::function<Value(BaseClass&)>& task);

  // `keyPath` names a field, or with dots a field of the object in a field, and follows that object when it
  // is replaced. `shouldCallback` reports the present value at once. The observer is not kept alive.
  void addObserver(const Ref<BaseClass>& observer, std::string_view keyPath, Observer callback,
                   bool shouldCallback = false);
  // An empty path stands for all of the observer's.
  void removeObserver(const Ref<BaseClass>& observer, std::string_view keyPath = {});

  // The two halves of `make`, around `autoInit`.
  template <std::derived_from<BaseClass> T>
  static Ref<T> allocate(PageContext& context) {
    auto object = std::make_shared<T>();
    static_cast<BaseClass&>(*object).attach(context, classInfoOf<T>());
    return object;
  }
  void finishMaking();

 protected:
  template <typename T, typename... Given>
  Ref<T> make(Given&&... arguments) const;

  // Short ways to what nearly every class uses.
  const Ui& ui() const { return context_->window.ui(); }
  Window& window() const { return context_->window; }
  Scope& scope() const { return context_->window.scope(); }
  HttpRequestManager& http() const { return context_->HttpRequestManager; }
  GlobalEvent& events() const { return context_->GlobalEvent; }
  LuaWidgets& toolkit() const { return context_->LuaWidgets; }
  // An opening parameter.
  Value param(std::string_view key) const { return toolkit().vexaParamWithKey(key); }
  // A label in the app's face, and a picture of the content host.
  Ref<Label> label(std::string_view text, double size, Color color = DARK_0,
                   std::string_view font = PF_REGULAR) const;
  Ref<ImageView> icon(std::string_view file) const;

 private:
  friend class Class;
  struct Observation;
  struct Dynamic;

  void attach(PageContext& context, const ClassInfo* info);
  void assumeClass(Class& runtimeClass);
  Dynamic& dynamic() const;
  void notify(const Observation& observation, const Value& newValue);

  PageContext* context_ = nullptr;
  const ClassInfo* info_ = nullptr;
  mutable std::unique_ptr<Dynamic> dynamic_;
};

// A view object: containers and the window take it in place of its `contentView`, and own it while it is
// placed.
class BaseView : public BaseClass, public ViewObject {
 public:
  Ref<View> contentView;

  Ref<View> rootView() const override { return contentView; }
};

template <typename T, typename... Given>
Ref<T> make(PageContext& context, Given&&... arguments) {
  auto object = BaseClass::allocate<T>(context);
  object->autoInit(std::forward<Given>(arguments)...);
  object->finishMaking();
  return object;
}

template <typename T, typename... Given>
Ref<T> BaseClass::make(Given&&... arguments) const {
  return vexa::make<T>(*context_, std::forward<Given>(arguments)...);
}

}  // namespace vexa
