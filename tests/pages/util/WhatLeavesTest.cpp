/*
 * Follows server answers out of a page by way of requests, events, goto strings, preferences,
 * records and addresses. An answer becomes a table that remembers its source under keys beginning
 * with "__ori", and these must stay inside the app. The first test searches what leaves for such
 * keys, the second checks that the content, empty lists included, leaves unchanged, and the third
 * looks at addresses built from a table. A page first reads an answer through a callback, and the
 * resulting data is then sent down each road.
 */
#include "pages/util/PageContext.h"
#include "pages/util/ReportHandler.h"
#include "pages/util/StringUtils.h"
#include "pages/util/TableUtils.h"
#include "support/pages/PageTest.h"

namespace vexa::test {
namespace {

using WhatLeaves = PageTest<>;

// The place of the first source key at any depth, or "".
std::string sourceIn(const Value& value, const std::string& place = "") {
  // Extends the place on the way down. For {"a": [{"__oriMap": {}}]} the key gives ".a", the array
  // adds "[]", and the result is ".a[].__oriMap". Text is not parsed, so roads that produce JSON
  // text need a substring check instead.
  const auto within = [&](const std::string& key, const Value& item) {
    return key.starts_with("__ori") ? place + "." + key : sourceIn(item, place + "." + key);
  };
  std::string found;
  if (value.isMap()) {
    // Once something is found the remaining items are passed over, so the first place wins.
    for (const auto& [key, item] : value.map()) found = found.empty() ? within(key, item) : found;
  } else if (value.isTable()) {
    for (const auto& [key, item] : tables::entriesOf(value.table())) {
      found = found.empty() ? within(key.toText(), item) : found;
    }
  } else if (value.isArray()) {
    for (const auto& item : value.array()) found = found.empty() ? sourceIn(item, place + "[]") : found;
  }
  return found;
}

TEST_F(WhatLeaves, NoRoadOutCarriesTheSourcesOfConvertedTables) {
  auto& context = phone.openContext("login");
  Value data;
  context.HttpRequestManager.post("/read", {}, [&](const Answer& answer) { data = answer.data(); });
  phone.api.succeed("/read",
                    json(R"({"user": {"name": "a", "tags": [{"t": 1}], "none": []}, "next": {"at": 2}})"));
  // Only a converted table carries a source; with anything else the searches below would pass
  // without proving anything.
  ASSERT_TRUE(data.isTable());
  const Value user = data["user"];
  // Mixes a table, a map made from a table and a table inside a list, so the source keys sit at
  // several depths and in different kinds of container.
  const Map holding{{"user", user}, {"back", tables::toMap(user)}, {"list", Array{data["next"]}}};
  const Value shapes[] = {data, user, tables::toMap(data), holding};

  for (const auto& shape : shapes) {
    SCOPED_TRACE(toJson(shape));
    context.HttpRequestManager.post("/send", shape);
    EXPECT_EQ(sourceIn(phone.api.last("/send")), "") << "request";

    context.GlobalEvent.post("Told", shape);
    // Every round expects exactly one event, because reading the events also clears them.
    const auto events = phone.events();
    ASSERT_THAT(events, SizeIs(1));
    EXPECT_EQ(sourceIn(events[0].envelope), "") << "event";

    const Map param{{"shape", shape}};
    // The first call gets a clone, so whatever it does to its argument cannot influence the
    // second.
    for (const auto& gotoString : {context.LuaWidgets.gotoLuaString("Other.lua", param.clone()),
                                   LuaWidgets::gotoNativeString("somewhere", param)}) {
      EXPECT_THAT(gotoString, Not(HasSubstr("__ori"))) << "goto";
    }

    context.preferences.save("json", toJson(shape));
    context.preferences.save("map", strings::mapToJson(tables::toMap(Table{{"shape", shape}}).map()));
    for (const auto& [key, text] : phone.preferences.values)
      EXPECT_THAT(text, Not(HasSubstr("__ori"))) << key;

    context.RecordUtils.handleClick(
        RecordUtils::clickEventParam("r", "p", "a", "l", Table{{"shape", shape}}));
    EXPECT_EQ(sourceIn(phone.analytics.records.back().content), "") << "record";
  }
  // What stays inside still holds its source.
  EXPECT_EQ(tables::sourceOf(user)["name"], "a");
  // The caller's map went out in the last round and still has its source key, so the keys were
  // removed from what was sent and not from the map itself.
  EXPECT_TRUE(holding["back"].map().contains("__oriMap"));
}

TEST_F(WhatLeaves, EveryRoadOutCarriesTheAnswerAsItCame) {
  auto& context = phone.openContext("login");
  // The empty lists are the hard part. An empty table has no entries to show whether it was a list
  // or an object, so "none", "tags", "inner" and the nested "lists" must all come out as [] again.
  const auto answer =
      R"({"none":[],"user":{"name":"a","tags":[],"rows":[{"inner":[]},{"t":1}]},"lists":[[],[[]]]})";
  Value data;
  context.HttpRequestManager.post("/read", {}, [&](const Answer& answer) { data = answer.data(); });
  phone.api.succeed("/read", json(answer));
  ASSERT_TRUE(data.isTable());
  // Parses the text and writes it again, so that both sides of each comparison are formatted by
  // the same writer.
  const std::string expected = toJson(json(answer));

  context.GlobalEvent.post("Told", data);
  const auto events = phone.events();
  ASSERT_THAT(events, SizeIs(1));
  EXPECT_EQ(toJson(events[0].envelope["event_msg"]), expected) << "event";

  context.RecordUtils.handleClick(RecordUtils::clickEventParam("r", "p", "a", "l", Table{{"shape", data}}));
  EXPECT_EQ(toJson(phone.analytics.records.back().content["args"]["shape"]), expected) << "record";

  const auto gotoString = LuaWidgets::gotoNativeString("somewhere", Map{{"shape", data}});
  // The param inside the goto is itself JSON text, hence the second parse before "shape" can be
  // read.
  EXPECT_EQ(toJson(json(json(gotoString)["goto"]["param"].text())["shape"]), expected) << "goto";
  EXPECT_EQ(toJson(data), expected) << "JSON";

  // Last, since a request adds its own keys to the table.
  context.HttpRequestManager.post("/send", data);
  const Value sent = phone.api.last("/send");
  EXPECT_EQ(toJson(Map{{"none", sent["none"]}, {"user", sent["user"]}, {"lists", sent["lists"]}}), expected)
      << "request";
}

TEST_F(WhatLeaves, AddressesBuiltFromATableCarryNoSource) {
  auto& context = phone.openContext("login");
  Value data;
  context.HttpRequestManager.post("/read", {}, [&](const Answer& answer) { data = answer.data(); });
  phone.api.succeed("/read", json(R"({"feedId": 12, "why": "a b"})"));
  ASSERT_TRUE(data.isTable());

  const auto sibling = context.LuaWidgets.urlWithName("Share.lua", data.table());
  // The space in "a b" stays as it is in a page address, while the report address below encodes it
  // as a plus sign.
  EXPECT_THAT(sibling, EndsWith("&feedId=12&why=a b"));
  EXPECT_THAT(sibling, Not(HasSubstr("__ori")));
  ReportHandler(context).gotoReportPage(ReportType::feed, data.table());
  const auto gotos = phone.gotos();
  ASSERT_THAT(gotos, SizeIs(1));
  EXPECT_THAT(gotos[0].parameters["url"].text(),
              EndsWith("?business=vantor_post_report&_bid=1001111&feedId=12&why=a+b"));
}

}  // namespace
}  // namespace vexa::test
