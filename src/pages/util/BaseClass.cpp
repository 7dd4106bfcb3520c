/*
 * Gives objects made in C++ a run-time side of class, named fields and observers, held in a
 * `Dynamic` that is created on first use. Reads and `invoke` try the object's own fields first and
 * then climb the class chain. `setField` tells the observers before it stores. A dotted path is
 * observed hop by hop: each object watches the next one for the rest of the path, and moves that
 * link when the object in its field is replaced.
 */
#include "pages/util/BaseClass.h"

#include <fmt/format.h>

#include "pages/util/Class.h"

namespace vexa {
namespace {

constexpr std::string_view kUuidCharacters = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kUuidShape = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";

std::string nameOf(const Class& named) {
  return named.className().value_or("UnknownClass");
}

}  // namespace

struct BaseClass::Observation {
  std::weak_ptr<BaseClass> observer;
  std::string keyPath;
  // Empty once it has been removed.
  Observer callback;

  // For "a.b.c" the key is "a" and the rest is "b.c". For a plain "a" the key is the whole path,
  // and the `min` starts the rest at 1 instead of 2, where `substr` would throw, so it is empty.
  std::string key() const { return keyPath.substr(0, keyPath.find('.')); }
  std::string rest() const { return keyPath.substr(std::min(key().size() + 1, keyPath.size())); }
};

// What only the objects that use their run-time side pay for.
struct BaseClass::Dynamic {
  Class* runtimeClass = nullptr;
  Map fields;
  std::vector<Observation> observations;
};

BaseClass::BaseClass() = default;
BaseClass::~BaseClass() = default;

void BaseClass::attach(PageContext& context, const ClassInfo* info) {
  context_ = &context;
  info_ = info;
}

// Runs after `autoInit`, because the root view may be created there. Testing `dynamic_` first
// avoids building the run-time side just for a name.
void BaseClass::finishMaking() {
  const auto* object = dynamic_cast<ViewObject*>(this);
  const auto view = object && context_->IS_IOS ? object->rootView() : nullptr;
  if (view)
    view->displayAlias = dynamic_ ? runtimeClass().className().value_or("") : std::string(info_->name);
}

Ref<Label> BaseClass::label(std::string_view text, double size, Color color, std::string_view font) const {
  return ui().label(text)->font(font, size)->textColor(color);
}

Ref<ImageView> BaseClass::icon(std::string_view file) const {
  return ui().image(context_->iconUrl(file));
}

std::string BaseClass::createUUID() const {
  std::string id(kUuidShape);
  for (char& place : id) {
    if (place != '-') place = kUuidCharacters[context_->phone.services.random() % kUuidCharacters.size()];
  }
  return id;
}

BaseClass::Dynamic& BaseClass::dynamic() const {
  if (!dynamic_) dynamic_ = std::make_unique<Dynamic>(&Class::of(*context_, *info_));
  return *dynamic_;
}

// `dynamic()` first fills in the class of the C++ type, which is then replaced. `Class::create`
// does this before "autoInit", so that lookups already start at the run-time class.
void BaseClass::assumeClass(Class& runtimeClass) {
  dynamic().runtimeClass = &runtimeClass;
}

Class& BaseClass::runtimeClass() const {
  return *dynamic().runtimeClass;
}

Value BaseClass::field(std::string_view name) const {
  const Value& own = dynamic().fields[name];
  return own.isPresent() ? own : runtimeClass().member(name);
}

void BaseClass::setField(std::string_view name, const Value& value) {
  // `value` may refer to something that a callback changes, and a callback may drop the last other
  // reference to this object. Both copies outlast the loop.
  const Value newValue = value;
  const auto alive = shared_from_this();
  // By position and by copy: a callback may add and remove observers.
  for (size_t i = 0, count = dynamic().observations.size(); i < count; ++i) {
    // Entries that a callback adds lie beyond `count` and do not hear of this change.
    const Observation observation = dynamic().observations[i];
    if (observation.key() == name) notify(observation, newValue);
  }
  // Stored last, because `notify` reads the old value from the field.
  dynamic().fields.put(name, newValue);
}

Table BaseClass::allFields() const {
  Table all;
  for (const auto& [name, value] : dynamic().fields) all.set(name, value);
  for (const Class* level = &runtimeClass();; level = &level->superclass()) {
    for (const auto& [name, value] : level->ownMembers()) {
      if (all[name].isAbsent()) all.set(name, value);
    }
    if (level->isRoot()) return all;
  }
}

Value BaseClass::invoke(std::string_view name, const Arguments& arguments) {
  const auto operation = field(name).object<Function>();
  ensure(operation != nullptr, fmt::format("{} has no operation named {}", nameOf(runtimeClass()), name));
  const Arguments all{refTo(this)};
  for (const auto& argument : arguments) all.add(argument);
  return (*operation)(all);
}

// The fields go first, so that objects that hold each other come to an end.
void BaseClass::release() {
  if (!dynamic_) return;
  // The exchange bypasses `setField`, so observers hear nothing of the fields cleared here.
  const Map held = std::exchange(dynamic_->fields, {});
  for (const auto& [name, value] : held) {
    if (const auto object = value.object<BaseClass>()) object->invoke("release");
  }
}

bool BaseClass::responseToFunc(std::string_view funcName) const {
  ensure(!funcName.empty(), "the param of responseToFunc() should be a string !!! check please !");
  return runtimeClass().member(funcName).isPresent();
}

bool BaseClass::isKindOfClass(const Class& other) const {
  // The root is its own superclass, so the walk has to stop there, and the last comparison tells a
  // match from a walk that ran out.
  const Class* level = &runtimeClass();
  while (level != &other && !level->isRoot()) level = &level->superclass();
  return level == &other;
}

bool BaseClass::isMemberOfClass(const Class& other) const {
  return &runtimeClass() == &other;
}

std::string BaseClass::classTraceBack(std::optional<std::string> prefix) const {
  const Class* level = &runtimeClass();
  // For C under B under a root R the result is "Class Trace Back : C -> B -> R". A given prefix
  // replaces everything up to the first arrow, so "x" gives "xB -> R".
  auto trace = prefix.value_or("Class Trace Back : " + nameOf(*level) + " -> ");
  for (level = &level->superclass(); !level->isRoot(); level = &level->superclass()) {
    trace += nameOf(*level) + " -> ";
  }
  return trace + nameOf(*level);
}

std::optional<Value> BaseClass::safeCall(const std::function<Value(BaseClass&)>& task) {
  ensure(task != nullptr, "task should be a function");
  try {
    return task(*this);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void BaseClass::addObserver(const Ref<BaseClass>& observer, std::string_view keyPath, Observer callback,
                            bool shouldCallback) {
  ensure(observer != nullptr, "target should not be nil");
  ensure(!keyPath.empty(), "keyPath should not be nil");
  ensure(callback != nullptr, "callback should not be nil");

  const Observation added{observer, std::string(keyPath), callback};
  const Value current = field(added.key());
  const auto inner = current.object<BaseClass>();
  // Checked before anything is stored, so a refused call leaves the list as it was. An absent
  // value is accepted: `notify` makes the link once an object is set.
  ensure(added.rest().empty() || current.isAbsent() || inner,
         fmt::format("the value of {} in {} is not a BaseClass instance, the observer will be lost",
                     added.key(), keyPath));

  auto& observations = dynamic().observations;
  const auto earlier = std::ranges::find_if(observations, [&](const Observation& other) {
    return other.keyPath == keyPath && other.observer.lock() == observer;
  });
  if (earlier == observations.end()) {
    observations.push_back(added);
  } else {
    context_->print(fmt::format("the observer for {} already exists and will be covered", keyPath));
    *earlier = added;
  }

  if (added.rest().empty()) {
    if (shouldCallback) callback({}, current);
  } else if (inner) {
    // The inner object gets this one as its observer, together with the rest of the path.
    // `removeObserver` and `notify` use the same pair to take the link back.
    inner->addObserver(refTo(this), added.rest(), observer->bound(callback), shouldCallback);
  }
}

void BaseClass::removeObserver(const Ref<BaseClass>& observer, std::string_view keyPath) {
  ensure(observer != nullptr, "observer should be an object");
  for (auto& observation : dynamic().observations) {
    if (observation.observer.lock() != observer || (!keyPath.empty() && observation.keyPath != keyPath))
      continue;
    // Emptied and not erased, since `setField` may be walking the list by position.
    observation.callback = {};
    const auto inner = field(observation.key()).object<BaseClass>();
    if (inner && !observation.rest().empty()) inner->removeObserver(refTo(this), observation.rest());
  }
}

void BaseClass::notify(const Observation& observation, const Value& newValue) {
  const auto observer = observation.observer.lock();
  if (!observer || !observation.callback) return;
  const auto key = observation.key();
  const Value oldValue = field(key);
  if (observation.rest().empty()) return observation.callback(oldValue, newValue);
  if (newValue.isAbsent()) return;

  const auto next = newValue.object<BaseClass>();
  if (!next) {
    return context_->print("the new value for " + key + " is not a BaseClass instance, the observer is lost");
  }
  context_->print("重新注册监听链 " + key);
  // The old link goes before the new one is made. If the same object is set again, the reverse
  // order would empty the link just made.
  if (const auto former = oldValue.object<BaseClass>())
    former->removeObserver(refTo(this), observation.rest());
  // Replacing the object can change the value at the end of the path, so `true` asks for a report
  // at once; its old value is empty.
  next->addObserver(refTo(this), observation.rest(), observer->bound(observation.callback), true);
}

}  // namespace vexa
