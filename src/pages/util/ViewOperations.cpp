/*
 * Lets pages drive views by operation name, with loosely typed arguments. The constructor builds
 * one table of operations for all views and one for each of several types; find looks in the
 * type's table first and then in the common one. setConfig turns each entry of a map into a call,
 * and call runs what find returns. The two replacing methods write into the type tables only, so a
 * change made through one view holds for all views of its type on this page, and for no other
 * type.
 */
#include "pages/util/ViewOperations.h"

#include <fmt/format.h>

#include "host/ui/ListView.h"
#include "host/ui/TextField.h"
#include "pages/util/PageContext.h"
#include "pages/util/TableUtils.h"

namespace vexa {
namespace {

using Operations = ViewOperations::Operations;
using In = const Arguments&;

Color colorOf(const Value& value) {
  // The comma decides the form: "255,0,0" goes to StringRGB, while "#FF0000" or a number goes to
  // HEX.
  return value.text().find(',') == std::string::npos ? HEX(value) : StringRGB(value);
}

Action actionOf(const Value& value) {
  const auto function = value.object<Function>();
  // Anything but a Function gives an empty action, so "onClick" with no argument passes the view
  // an empty handler. The lambda holds the function object, which therefore lives as long as the
  // handler.
  return function ? Action([function] { (*function)(); }) : Action();
}

// The cast is unchecked. It holds because an operation that uses it is listed under the very type
// it casts to, and find picks that table by the view's actual type. A new operation must be listed
// the same way.
template <typename T>
T& as(View& view) {
  return static_cast<T&>(view);
}

// clang-format off
Operations commonOperations() {
  return {
      {"width", [](View& view, In in) { view.width(in[0].number()); }},
      {"height", [](View& view, In in) { view.height(in[0].number()); }},
      {"size", [](View& view, In in) { view.size(in[0].number(), in[1].number()); }},
      {"marginTop", [](View& view, In in) { view.marginTop(in[0].number()); }},
      {"marginRight", [](View& view, In in) { view.marginRight(in[0].number()); }},
      {"marginBottom", [](View& view, In in) { view.marginBottom(in[0].number()); }},
      {"marginLeft", [](View& view, In in) { view.marginLeft(in[0].number()); }},
      {"padding", [](View& view, In in) {
         view.padding({in[0].number(), in[1].number(), in[2].number(), in[3].number()});
       }},
      {"gravity", [](View& view, In in) { view.gravity(static_cast<Gravity>(in[0].whole())); }},
      {"weight", [](View& view, In in) { view.weight(in[0].number()); }},
      {"gone", [](View& view, In in) { view.gone(in[0].truthy()); }},
      {"hidden", [](View& view, In in) { view.hidden(in[0].truthy()); }},
      {"enabled", [](View& view, In in) { view.enabled(in[0].truthy()); }},
      {"bgColor", [](View& view, In in) { view.bgColor(colorOf(in[0])); }},
      {"alpha", [](View& view, In in) { view.alpha(in[0].number(1)); }},
      {"cornerRadius", [](View& view, In in) { view.cornerRadius(in[0].number()); }},
      {"clipToBounds", [](View& view, In in) { view.clipToBounds(in[0].truthy()); }},
      {"border", [](View& view, In in) { view.border(in[0].number(), colorOf(in[1])); }},
      {"onClick", [](View& view, In in) { view.onClick(actionOf(in[0])); }},
      {"removeFromSuper", [](View& view, In) { view.removeFromSuper(); }},
      {"removeAllSubviews", [](View& view, In) { view.removeAllSubviews(); }},
      {"removeAllSubViews", [](View& view, In) { view.removeAllSubviews(); }},
  };
}

template <typename T>
Operations textOperations(Operations more) {
  // insert leaves existing keys alone, so an operation in `more` wins over the shared one of the
  // same name.
  more.insert({
      {"text", [](View& view, In in) { as<T>(view).text(in[0].toText()); }},
      {"textColor", [](View& view, In in) { as<T>(view).textColor(colorOf(in[0])); }},
      {"fontNameSize", [](View& view, In in) { as<T>(view).font(in[0].text(), in[1].number()); }},
  });
  return more;
}

template <typename T>
Operations scrollOperations() {
  return {
      {"scrollEnabled", [](View& view, In in) { as<T>(view).scrollEnabled(in[0].truthy()); }},
      {"scrollDirection", [](View& view, In in) {
         // Every value other than "horizontal" means vertical, an absent one included.
         as<T>(view).scrollDirection(in[0] == "horizontal" ? Axis::Horizontal : Axis::Vertical);
       }},
  };
}

// The "avatar" operation keeps a reference to `context`, so the context has to outlive the tables
// built here.
std::map<std::type_index, Operations> operationsByType(const PageContext& context) {
  return {
      {typeid(Label), textOperations<Label>({
           {"fontSize", [](View& view, In in) { as<Label>(view).fontSize(in[0].number()); }},
           {"lines", [](View& view, In in) { as<Label>(view).lines(static_cast<int>(in[0].whole())); }},
       })},
      {typeid(TextField), textOperations<TextField>({
           {"placeholder", [](View& view, In in) { as<TextField>(view).placeholder(in[0].toText()); }},
           {"maxLength", [](View& view, In in) { as<TextField>(view).maxLength(in[0].whole()); }},
       })},
      {typeid(ImageView), {
           {"image", [](View& view, In in) { as<ImageView>(view).image(in[0].text()); }},
           {"avatar", [&context](View& view, In in) {
              // Makes an owning pointer out of the plain reference, which requires that the view
              // is already held by a shared pointer.
              context.avatar(std::static_pointer_cast<ImageView>(view.shared_from_this()), in[0], in[1].truthy());
            }},
       }},
      {typeid(ScrollView), scrollOperations<ScrollView>()},
      {typeid(ListView), scrollOperations<ListView>()},
  };
}
// clang-format on

Arguments spread(const Value& value) {
  // A single value becomes one argument and a list becomes several: "width" with 44 calls
  // width(44), and "size" with [40, 20] calls size(40, 20). A table is always spread, so an
  // operation cannot receive one whole through setConfig.
  if (!value.isArray() && !value.isTable()) return Arguments().add(value);
  Arguments arguments;
  for (const auto& item : value.items()) arguments.add(item);
  return arguments;
}

}  // namespace

ViewOperations::ViewOperations(PageContext& context)
    : context_(context), common_(commonOperations()), byType_(operationsByType(context)) {}

const ViewOperations::Operation* ViewOperations::find(const View& view, std::string_view name) const {
  // typeid gives the view's actual type and the lookup is exact. A class derived from Label does
  // not get Label's operations, only the common ones and those registered for itself.
  if (const auto own = byType_.find(typeid(view)); own != byType_.end()) {
    if (const auto found = own->second.find(name); found != own->second.end()) return &found->second;
  }
  // Reached also when the type has a table without this name, so a type needs to list only what it
  // adds or changes.
  const auto found = common_.find(name);
  return found == common_.end() ? nullptr : &found->second;
}

bool ViewOperations::call(View& view, std::string_view name, const Arguments& arguments) const {
  const Operation* found = find(view, name);
  if (!found) return false;
  // A copy, since it may replace itself.
  const Operation operation = *found;
  operation(view, arguments);
  return true;
}

Ref<View> ViewOperations::setConfig(const Ref<View>& view, const Map& conf) const {
  for (const auto& [name, value] : conf) {
    // An unknown name is reported and skipped, and the remaining entries are still applied.
    if (call(*view, name, spread(value))) continue;
    context_.print(fmt::format("view {} has no method named: {} value is: {}", fmt::ptr(view.get()), name,
                               tables::describe(value)));
  }
  return view;
}

bool ViewOperations::swizz_sdk_method(const Ref<View>& view, std::string_view name, Operation newFunc) {
  if (!view || !newFunc || !offers(*view, name)) return false;
  // The former operation is stored before the new one takes its name; the other way round, "ori_"
  // would lead to the new one. If the former one was common, its copy lands in this type's table.
  // Replacing the same name again overwrites the "ori_" entry with the operation in force until
  // then.
  replace_sdk_method(view, "ori_" + std::string(name), *find(*view, name));
  return replace_sdk_method(view, name, std::move(newFunc));
}

bool ViewOperations::replace_sdk_method(const Ref<View>& view, std::string_view name, Operation newFunc) {
  if (!view || name.empty() || !newFunc) return false;
  const View& instance = *view;
  // Creates the type's table if there is none yet. The common table stays untouched and still
  // serves this type's other names.
  byType_[typeid(instance)].insert_or_assign(std::string(name), std::move(newFunc));
  return true;
}

}  // namespace vexa
