#pragma once

#include <map>
#include <typeindex>

#include "host/ui/View.h"
#include "pages/util/Function.h"

namespace vexa {

class PageContext;

// The operations of the view types by name, for one page: `context().load<ViewOperations>()`. A colour is
// given as "r,g,b", "#RRGGBB" or 0xRRGGBB, a handler as a `Function`.
class ViewOperations {
 public:
  using Operation = std::function<void(View&, const Arguments&)>;
  using Operations = std::map<std::string, Operation, std::less<>>;

  explicit ViewOperations(PageContext& context);

  bool offers(const View& view, std::string_view name) const { return find(view, name) != nullptr; }
  // False when the view's type has no such operation.
  bool call(View& view, std::string_view name, const Arguments& arguments = {}) const;
  // Calls the operation of each key with its value; a list is spread into the arguments. A name that the view
  // does not offer goes to the console.
  Ref<View> setConfig(const Ref<View>& view, const Map& conf) const;

  // Both give every view of this one's type another operation, and false when an argument is missing.
  // `swizz_sdk_method` needs a former operation, which stays reachable as "ori_" and the name.
  bool swizz_sdk_method(const Ref<View>& view, std::string_view name, Operation newFunc);
  bool replace_sdk_method(const Ref<View>& view, std::string_view name, Operation newFunc);

 private:
  const Operation* find(const View& view, std::string_view name) const;

  PageContext& context_;
  // What every view has, and what each type has besides or instead.
  Operations common_;
  std::map<std::type_index, Operations> byType_;
};

}  // namespace vexa
