#pragma once

#include "pages/util/Class.h"

namespace vexa {

// The kinds that a model's property can have. The last two are tables, used as a record and as a list.
struct VALUE_TYPE {
  static constexpr std::string_view STRING = "string";
  static constexpr std::string_view NUMBER = "number";
  static constexpr std::string_view BOOLEAN = "boolean";
  static constexpr std::string_view FUNCTION = "function";
  static constexpr std::string_view MAP = "map";
  static constexpr std::string_view ARRAY = "array";
};

// The base of data models that are declared at run time. Filling one stores each declared key as a field,
// coerced to its kind.
//
//   Class& user = BaseModel::declare(Class::of<BaseModel>(context).inherit("User"), {{"age", {"number"}}});
//   BaseModel::instanceOf(user)->setValuesAndKeys(data);
class BaseModel : public BaseClass {
 public:
  using Lineage = Extends<BaseModel, BaseClass>;

  struct Kind {
    std::string type;
    // With "map" a nested model, with "array" a list of them.
    Class* model = nullptr;
  };
  using Properties = std::map<std::string, Kind, std::less<>>;
  // From a key of the source to a property's name.
  using TypeExchange = std::map<std::string, std::string, std::less<>>;

  // Each may answer with a key and the value to store under it.
  struct Callbacks {
    std::function<std::optional<Map::Entry>(const std::string& key, const Value& value)> undefinedKey;
    std::function<std::optional<Map::Entry>(const std::string& key, const Value& value, const Kind&)>
        unexpectedType;
  };
  using Converter = std::function<Value(const Value&)>;

  // A model class inherits the declarations of its ancestors.
  static Class& declare(Class& model, Properties property, TypeExchange type_exchange = {});
  static Ref<BaseModel> instanceOf(Class& model);

  // From a plain table or a host map; nothing is ignored, and anything else is a wrong call.
  void setValuesAndKeys(const Value& data, const Callbacks& callbacks = {});
  Ref<BaseModel> setValuesAndKeysWithTable(const Value& table, const Callbacks& callbacks = {});
  Ref<BaseModel> setValuesAndKeysWithMap(const Value& map, const Callbacks& callbacks = {});

  // Replaces the converter of a kind, such as "number", for every model of the page.
  void setDefaultTypeTransfer(std::string_view vtype, Converter transfer);

 private:
  void fill(const std::string& sourceKey, const Value& value, const Callbacks& callbacks);
  Value nested(const Kind& kind, const Value& value, const Callbacks& callbacks) const;
  Value listItem(Class& model, const Value& item, const Callbacks& callbacks) const;
  void coerce(const std::string& key, const Value& value, const Kind& kind, const Callbacks& callbacks);
};

}  // namespace vexa
