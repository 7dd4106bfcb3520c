/*
 * Tests how a model turns loose input into fields of declared kinds. Item declares the fields and
 * Post inherits them, adding one nested Item and an array of them; filled() makes a Post and loads
 * it. The tests cover the built-in conversions, nesting, and the callbacks that handle odd values.
 */
#include "pages/util/BaseModel.h"
#include "pages/util/TableUtils.h"
#include "support/pages/PageTest.h"

namespace vexa::test {
namespace {

// The members initialise in the order written: item needs context, and post needs item both as its
// parent and as the class of its nested fields.
class Models : public PageTest<> {
 protected:
  Ref<BaseModel> filled(const Value& data, const BaseModel::Callbacks& callbacks = {}) {
    auto model = BaseModel::instanceOf(post);
    model->setValuesAndKeys(data, callbacks);
    return model;
  }

  PageContext& context = phone.openContext("notify");
  Class& item = BaseModel::declare(Class::of<BaseModel>(context).inherit("Item"),
                                   {{"n", {"number"}},
                                    {"on", {"boolean"}},
                                    {"s", {"string"}},
                                    {"list", {"array"}},
                                    {"gotoStr", {"string"}}},
                                   {{"link", "goto"}});
  Class& post =
      BaseModel::declare(item.inherit("Post"), {{"one", {"map", &item}}, {"many", {"array", &item}}});
};

TEST_F(Models, CoerceValuesToTheirInheritedKinds) {
  const Table table{{"k", 1}};
  // Each row gives a key, the input and what is stored. Text that is no number becomes 0, the
  // number 2 is not true, and a table given for a string is kept as it is. A value that cannot
  // become a nested model, or has no declared field, stores nothing.
  const std::tuple<const char*, Value, Value> cases[] = {
      {"n", "12", 12},     {"n", "abc", 0},      {"n", true, 1},    {"on", "1.0", true},
      {"on", 2, false},    {"on", table, true},  {"s", 3.5, "3.5"}, {"s", false, "0"},
      {"s", table, table}, {"list", 7, Table()}, {"one", 7, {}},    {"undeclared", 7, {}},
  };
  for (const auto& [key, given, stored] : cases) {
    EXPECT_EQ(filled(Table{{key, given}})->field(key), stored) << key << " given " << given;
  }
  // The rename pair declared on Item also works for Post, and the value is read back from gotoStr.
  EXPECT_EQ(filled(Map{{"link", "there"}})->field("gotoStr"), "there");
}

TEST_F(Models, NestFromMapsAndFromTablesAlike) {
  const Value data = json(R"({"one": {"n": "1"}, "many": [{"n": "2"}, 7]})");
  for (const Value& source : {data, tables::maToTable(data)}) {
    const auto model = filled(source);
    EXPECT_EQ(model->field("one").object<BaseModel>()->field("n"), 1);
    const auto many = model->field("many").items();
    ASSERT_THAT(many, SizeIs(2));
    EXPECT_EQ(many[0].object<BaseModel>()->field("n"), 2);
    // The unusable 7 keeps its place as an empty table, so the array still has two items, and a
    // warning is logged.
    EXPECT_EQ(many[1], Table());
    EXPECT_THAT(phone.console(), ElementsAre("【BaseModel : WARNING】问题数据丢弃处理 ！！！ 7"));
  }
}

TEST_F(Models, CallbacksAndConvertersDecideTheOddValues) {
  using Entry = std::optional<Map::Entry>;
  // The first callback renames the undeclared key extra to _extra. The second replaces the
  // unconvertible n with -1; it has no entry for s, whose 5 is converted to text as usual.
  const auto model = filled(json(R"({"extra": 1, "n": "x", "s": 5})"),
                            {[](const std::string& key, const Value& value) {
                               return Entry({"_" + key, value});
                             },
                             [](const std::string& key, const Value&, const BaseModel::Kind&) {
                               return key == "n" ? Entry({key, -1}) : Entry();
                             }});
  EXPECT_EQ(model->field("_extra"), 1);
  EXPECT_EQ(model->field("n"), -1);
  EXPECT_EQ(model->field("s"), "5");

  // Set through one model but seen by the next one made, so the converter is not tied to a single
  // instance.
  model->setDefaultTypeTransfer("number", [](const Value&) { return 99; });
  EXPECT_EQ(filled(Map{{"n", "x"}})->field("n"), 99);
  EXPECT_THROW(model->setDefaultTypeTransfer("colour", std::identity()), AssertionError);
  EXPECT_THAT([&] { filled("text"); }, ::testing::ThrowsMessage<AssertionError>(HasSubstr("Post")));
}

}  // namespace
}  // namespace vexa::test
