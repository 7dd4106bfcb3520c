/*
 * Checks how dynamic values convert, how maps and tables share and order their content, and how
 * both pass through JSON. The tests need no fixture and do not depend on one another.
 */
#include <gmock/gmock.h>

#include "host/value/Json.h"
#include "host/value/Value.h"

namespace vexa {
namespace {

using testing::ElementsAre;

TEST(Value, GivesTheFallbackForAMissingOrWronglyTypedField) {
  const Value answer = Map{{"data", Map{{"name", 7}, {"age", "old"}, {"huge", 1e300}}}};
  EXPECT_EQ(answer["data"]["name"].text("--"), "--");
  EXPECT_EQ(answer["data"]["age"].whole(-1), -1);
  // 1e300 is a number but too large for a whole one, so it gets the fallback just as text does.
  EXPECT_EQ(answer["data"]["huge"].whole(-1), -1);
  EXPECT_TRUE(answer["data"]["name"]["deeper"].items().empty());
}

TEST(Value, ConvertsBetweenNumbersAndTexts) {
  EXPECT_EQ(Value(12.0).toText(), "12");
  EXPECT_EQ(Value(0.25).toText(), "0.25");
  EXPECT_EQ(Value("1.5").toNumber(), 1.5);
  for (const char* text : {"", "1x", "nan", "inf"}) EXPECT_EQ(Value(text).toNumber(), std::nullopt) << text;
}

TEST(Value, CanBeAssignedItsOwnField) {
  Value value = Map{{"inner", Map{{"name", "a name too long for the small-string buffer"}}}};
  // The new text lives inside the map that this assignment lets go of, so it must be taken over
  // before that map is released.
  value = value["inner"]["name"];
  EXPECT_EQ(value, "a name too long for the small-string buffer");
}

TEST(Map, IsSharedByCopiesAndKeepsKeyOrderAtAnySize) {
  const Map map;
  const Value copy = map;
  for (int i = 99; i >= 0; --i) map.put(std::to_string(i), i);
  // Putting an absent value removes the key, while putting a present key again keeps its place.
  // Keys stay in order of insertion, here 99, 97, 96 and so on; sorted as text, the second would
  // be "1".
  map.put("98", {}).put("99", "again");
  EXPECT_EQ(copy["0"], 0);
  EXPECT_EQ(copy["99"], "again");
  EXPECT_FALSE(map.contains("98"));
  EXPECT_EQ(map.keys()[1], "97");
}

TEST(Table, ListPartRunsUpToTheFirstGap) {
  const Table table;
  table.set(1, "a").set(3, "c");
  EXPECT_EQ(table.length(), 1u);
  table.set(2, "b");
  EXPECT_THAT(table.list(), ElementsAre("a", "b", "c"));
  // Emptying slot 2 cuts the list back to one entry, but slot 3 can still be read by its index.
  table.set(2, {});
  EXPECT_THAT(table.list(), ElementsAre("a"));
  EXPECT_EQ(table.get(3), "c");
}

TEST(Json, RoundTripsWholeNumbersAndKeyOrder) {
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so whole numbers must not pass
  // through one.
  const std::string text = R"({"z":9007199254740993,"a":[-1,0.5,true,null,"膨\n"],"m":{}})";
  EXPECT_EQ(toJson(parseJson(text).value()), text);
}

TEST(Json, FailsOnBadInput) {
  for (const std::string& text : std::vector<std::string>{
           "", "{", "{} x", "\"\xff\"", "1e999", std::string(100000, '[') + std::string(100000, ']')}) {
    EXPECT_FALSE(parseJson(text)) << text.substr(0, 20);
  }
}

TEST(Json, WritesWhatItCannotHoldAsWellFormedText) {
  const Map map{{"broken", "\xff"}, {"infinite", INFINITY}};
  map.put("self", map);
  EXPECT_EQ(toJson(map), "{\"broken\":\"\uFFFD\",\"infinite\":null,\"self\":null}");
  // Copies share their content, so the map contains itself until this entry is taken out.
  map.remove("self");
}

TEST(Json, LeavesTheSourcesOfConvertedTablesBehind) {
  const Map source{{"a", 1}};
  const Array none;
  // The keys "__oriMap" and "__oriArr" hold the source of a converted table and must not show in
  // the JSON. An empty table with an array as its source is still written as [].
  const Table list = Table::listOf({Table{{"__oriMap", source}, {"a", 1}}});
  list.set("__oriArr", Array{source});
  const Value value =
      Map{{"t", Table{{"__oriMap", source}, {"none", Table{{"__oriArr", none}}}, {"list", list}}},
          {"m", Map{{"__oriMap", source}, {"b", 2}}}};
  const auto text = R"({"t":{"none":[],"list":[{"a":1}]},"m":{"b":2}})";
  EXPECT_EQ(toJson(value), text);

  const Value plain = withoutSources(value);
  EXPECT_EQ(toJson(plain), text);
  EXPECT_TRUE(plain["t"].isTable());
  EXPECT_TRUE(plain["t"]["__oriMap"].isAbsent());
  EXPECT_TRUE(plain["t"]["list"].items().at(0)["__oriMap"].isAbsent());
  EXPECT_TRUE(plain["m"]["__oriMap"].isAbsent());
  EXPECT_EQ(value["t"]["__oriMap"], source);

  // With no source to strip, the very same map comes back instead of a copy.
  const Value clean = Map{{"n", Table::listOf({1, Map{{"x", Array{}}}})}};
  EXPECT_EQ(withoutSources(clean).map().identity(), clean.map().identity());
}

}  // namespace
}  // namespace vexa
