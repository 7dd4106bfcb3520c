/*
 * Fills objects from loosely typed data, following the kinds declared on their run-time class.
 * Tables and maps both go entry by entry through `fill`, which renames the key, looks up its kind
 * and then stores the value as it is, builds nested models from it or coerces it. Declarations are
 * kept as a class member, so `declare` has to come before the filling. Nested models are created
 * and filled along the same path. The converters are shared through the page context.
 */
#include "pages/util/BaseModel.h"

#include <fmt/format.h>

#include "pages/util/TableUtils.h"

namespace vexa {
namespace {

constexpr std::string_view kDeclarations = "_property";
constexpr std::string_view kValueTypes[] = {VALUE_TYPE::STRING,   VALUE_TYPE::NUMBER, VALUE_TYPE::BOOLEAN,
                                            VALUE_TYPE::FUNCTION, VALUE_TYPE::MAP,    VALUE_TYPE::ARRAY};

struct Declarations : Object {
  BaseModel::Properties property;
  BaseModel::TypeExchange type_exchange;
};

// The entry of the nearest class that declares the key.
template <typename Entries>
std::optional<typename Entries::mapped_type> lookUp(const Class& model, Entries Declarations::*entries,
                                                    std::string_view key) {
  // Each level is asked for its own members, since `member()` would stop at the nearest
  // declaration and hide the ancestors' keys. A subclass that declares only "age" wins for "age"
  // and still finds its parent's "name".
  for (const Class* level = &model; !level->isRoot(); level = &level->superclass()) {
    const auto declared = level->ownMembers()[kDeclarations].object<Declarations>();
    if (!declared) continue;
    const Entries& own = *declared.*entries;
    if (const auto found = own.find(key); found != own.end()) return found->second;
  }
  return std::nullopt;
}

Value toBoolean(const Value& value) {
  // The number 1 gives true and 2 gives false. What is neither number nor text, such as a table,
  // gives true.
  return value.isNumber() || value.isText() ? value.toNumber() == 1 : true;
}

Value toNumber(const Value& value) {
  return value.toNumber().value_or(value.flag() ? 1 : 0);
}

Value toString(const Value& value) {
  return value.isFlag() ? (value.flag() ? "1" : "0") : value.toText();
}

Value toTable(const Value& value) {
  return value.table();
}

struct Converters {
  // "function" has no entry, so a value of another type for such a property is dropped unless a
  // callback answers or a transfer has been set.
  std::map<std::string, BaseModel::Converter, std::less<>> byType{{"boolean", toBoolean},
                                                                  {"number", toNumber},
                                                                  {"string", toString},
                                                                  {"map", toTable},
                                                                  {"array", toTable}};
};

Value filled(Class& model, const Value& data, const BaseModel::Callbacks& callbacks) {
  const auto instance = BaseModel::instanceOf(model);
  // Data of another type leaves the new instance unfilled, where `setValuesAndKeys` would throw
  // for a present value.
  if (data.isMap() || data.isTable()) instance->setValuesAndKeys(data, callbacks);
  return instance;
}

}  // namespace

Class& BaseModel::declare(Class& model, Properties property, TypeExchange type_exchange) {
  const auto declared = std::make_shared<Declarations>();
  declared->property = std::move(property);
  declared->type_exchange = std::move(type_exchange);
  // One member holds both maps, so declaring the same class again replaces its earlier
  // declarations, while those of its ancestors stay.
  return model.define(kDeclarations, declared);
}

Ref<BaseModel> BaseModel::instanceOf(Class& model) {
  auto instance = std::dynamic_pointer_cast<BaseModel>(model.create());
  ensure(instance != nullptr, "the class should be a subclass of BaseModel");
  return instance;
}

void BaseModel::setValuesAndKeys(const Value& data, const Callbacks& callbacks) {
  if (data.isAbsent()) return;
  ensure(data.isTable() || data.isMap(), fmt::format("{}: the data should be nil, a table or a Map",
                                                     runtimeClass().className().value_or("UnknownClass")));
  data.isTable() ? setValuesAndKeysWithTable(data, callbacks) : setValuesAndKeysWithMap(data, callbacks);
}

Ref<BaseModel> BaseModel::setValuesAndKeysWithTable(const Value& table, const Callbacks& callbacks) {
  ensure(table.isTable(), "the data should be a table");
  for (const auto& [key, value] : tables::entriesOf(table.table())) fill(key.toText(), value, callbacks);
  return refTo(this);
}

Ref<BaseModel> BaseModel::setValuesAndKeysWithMap(const Value& map, const Callbacks& callbacks) {
  ensure(map.isMap(), "the data should be a Map");
  for (const auto& [key, value] : map.map().clone()) fill(key, value, callbacks);
  return refTo(this);
}

void BaseModel::fill(const std::string& sourceKey, const Value& value, const Callbacks& callbacks) {
  auto key = lookUp(runtimeClass(), &Declarations::type_exchange, sourceKey).value_or(sourceKey);
  // Comes after the exchange, so a key that was mapped to "goto" is changed too. The property has
  // to be declared as "gotoStr" to be found.
  if (key == "goto") key = "gotoStr";

  const auto kind = lookUp(runtimeClass(), &Declarations::property, key);
  // Containers of another kind go to `nested` without asking `unexpectedType`: a map for a
  // "number" property without a model is stored as a table. A boolean property is the exception
  // and goes to `coerce`, whose built-in converter makes it true.
  const bool isContainer = value.isTable() || value.isMap() || value.isArray();
  if (!kind) {
    const auto entry = callbacks.undefinedKey ? callbacks.undefinedKey(key, value) : std::nullopt;
    if (entry) setField(entry->first, entry->second);
  } else if (tables::kindOf(value) == kind->type) {
    setField(key, value);
  } else if (isContainer && kind->type != VALUE_TYPE::BOOLEAN) {
    setField(key, nested(*kind, value, callbacks));
  } else {
    coerce(key, value, *kind, callbacks);
  }
}

Value BaseModel::nested(const Kind& kind, const Value& value, const Callbacks& callbacks) const {
  if (!kind.model) return value.isTable() ? value : tables::maToTable(value);
  if (kind.type != VALUE_TYPE::ARRAY) return filled(*kind.model, value, callbacks);
  Table list;
  for (const auto& item : value.items()) list.add(listItem(*kind.model, item, callbacks));
  return list;
}

Value BaseModel::listItem(Class& model, const Value& item, const Callbacks& callbacks) const {
  // An inner list is handled as an array of the same model, so [[a], [b]] becomes a list of two
  // lists of models.
  if (item.isArray()) return nested({"array", &model}, item, callbacks);
  if (item.isMap()) return filled(model, item, {});
  if (item.isTable()) return filled(model, item, callbacks);
  context().print("【BaseModel : WARNING】问题数据丢弃处理 ！！！ " + tables::describe(item));
  // The empty table keeps the place of the dropped item: a model's data, then 5, then more data
  // still gives three entries.
  return Table();
}

void BaseModel::coerce(const std::string& key, const Value& value, const Kind& kind,
                       const Callbacks& callbacks) {
  const auto entry = callbacks.unexpectedType ? callbacks.unexpectedType(key, value, kind) : std::nullopt;
  if (entry) return setField(entry->first, entry->second);
  const auto& converters = context().load<Converters>().byType;
  const auto converter = converters.find(kind.type);
  // A plain value cannot become a nested model, so without an answer from the callback the field
  // keeps what it had.
  if (!kind.model && converter != converters.end()) setField(key, converter->second(value));
}

void BaseModel::setDefaultTypeTransfer(std::string_view vtype, Converter transfer) {
  ensure(vtype != "table", "use \"map\" or \"array\" instead of \"table\"");
  ensure(std::ranges::count(kValueTypes, vtype) > 0,
         fmt::format("not support the value type named : {}", vtype));
  ensure(transfer != nullptr, "#2 param \"transfer\" should be a function value");
  context().load<Converters>().byType.insert_or_assign(std::string(vtype), std::move(transfer));
}

}  // namespace vexa
