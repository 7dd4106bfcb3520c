/*
 * Checks the helpers for patterns, strings, counts and durations, tables and colours, mostly as
 * lists of inputs with their expected results. Helpers that report bad input are given a console
 * whose lines land in a local list, so a test can compare both the fallback value and the message.
 * Table tests go from JSON to tables and back, and also show which operations share their nested
 * contents and which copy them.
 */
#include "pages/util/Pattern.h"
#include "pages/util/StringFormatUtil.h"
#include "pages/util/StringUtils.h"
#include "pages/util/TableUtils.h"
#include "support/pages/PageTest.h"

namespace vexa::test {
namespace {

// The callback captures this object's address, so a Lines has to stay where it was made for as
// long as its console is in use.
struct Lines : std::vector<std::string> {
  Console console{[this](std::string_view line) { emplace_back(line); }};
};

TEST(Patterns, ReplaceAsTheSyntaxSays) {
  // Matching works on bytes: "一" is three bytes in UTF-8, so "%W" gives three underscores.
  // Captures are numbered by their opening bracket, so "((a)b)" on "abc" has "ab" as %1 and "a" as
  // %2, and "%2%1" gives "aabc". "^" and "$" are ordinary characters away from their own end of
  // the pattern, as is "]" when it comes first in a set.
  const std::array<const char*, 4> cases[] = {
      {"a b  c", "%s", "", "abc"},       {"a1b22", "%d+", "<%0>", "a<1>b<22>"},
      {"a1一", "%W", "_", "a1___"},      {"k=v", "(%w)=(%w)", "%2=%1", "v=k"},
      {"abc", "((a)b)", "%2%1", "aabc"}, {"<a><b>", "<.->", "x", "xx"},
      {"<a><b>", "<.*>", "x", "x"},      {"color colour", "colou?r", "c", "c c"},
      {"aaa", "^a", "b", "baa"},         {"aaa", "a$", "b", "aab"},
      {"a$^b", "$^", "-", "a-b"},        {"a-z]m", "[]a-]", "", "zm"},
      {"aZ9_", "[^a-z%d]", ".", "a.9."}, {"x.lua", "%.lua", "%%s", "x%s"},
      {"abc", "%w*", "x", "x"},          {"ab", "", "-", "-a-b-"},
  };
  for (const auto& [text, pattern, replacement, expected] : cases) {
    EXPECT_EQ(strings::replace(text, pattern, replacement), expected) << pattern;
  }
}

TEST(Patterns, AMalformedOneIsAnErrorAndALongTextIsNot) {
  // In "[]" the bracket after "[" belongs to the set, which is therefore never closed.
  for (const char* pattern : {"%", "[a", "[", "[^", "[a-", "[%", "(a", "a)", "[]"}) {
    EXPECT_THROW(Pattern{pattern}, PatternError) << pattern;
  }
  EXPECT_THROW(Pattern(std::string(100000, 'a')), PatternError);
  // With one capture, a lone "%", the number 2 and a letter are all refused.
  for (const char* replacement : {"%", "%2", "%s"}) {
    EXPECT_THROW(strings::replace("a", "(a)", replacement), PatternError) << replacement;
  }
  // The limit is on the pattern: a lazy repeat over 200000 characters of text still has to match.
  EXPECT_EQ(strings::replace(std::string(200000, 'a') + "b", "^a-b", "x"), "x");
}

TEST(Strings, SplitTrimAndSearch) {
  Lines lines;
  // The separator is plain text here, and the empty pieces at both ends and between the two
  // hyphens are dropped.
  EXPECT_THAT(strings::split("-2000--1-", "-"), ElementsAre("2000", "1"));
  EXPECT_THAT(strings::split("", ","), IsEmpty());
  EXPECT_THAT(strings::split("a,b", std::nullopt, lines.console), ElementsAre("a,b"));
  EXPECT_THAT(lines, ElementsAre("split character is nil !!!"));
  EXPECT_EQ(strings::append("a", Value(), "b", 3.0), "ab3");
  // Only the ASCII white space goes. The full-width spaces stay, even at the ends.
  EXPECT_EQ(strings::trim(" \t　a b　\r\n"), "　a b　");
  EXPECT_TRUE(strings::endsWith("a1b22", "%d-"));
  EXPECT_FALSE(strings::endsWith("a1b", "%d"));
  EXPECT_FALSE(strings::startsWith("ba", "a"));
  // Gives start and length in characters, counted from 1; in bytes the start would be 4. The text
  // searched for is no pattern, so "a.c" is not found in "abc".
  EXPECT_EQ(strings::range("一二三四", "二三"), (strings::Range{2, 2}));
  EXPECT_EQ(strings::range("abc", "a.c"), std::nullopt);
}

TEST(Strings, CountAndCutCharacters) {
  // Both ends are included and negative positions count from the end, so -2 to -1 is "三四". A start
  // of 0 means the first character, and an end before the start gives an empty text.
  const std::tuple<double, double, const char*> cases[] = {
      {2, 3, "二三"}, {-2, -1, "三四"}, {3, 2, ""}, {0, 10, "一二三四"}, {1, 3.5, "一二三"}, {1, -9, ""}};
  for (const auto& [i, j, expected] : cases) EXPECT_EQ(strings::utf8_sub("一二三四", i, j), expected);
  EXPECT_EQ(strings::utf8_len("a一\xC0"), 2u);
  EXPECT_EQ(strings::utf8_reverse("a一b"), "b一a");
  // The literal is split because "\x80a" would be read as one longer hexadecimal escape. Bytes
  // that form no character are skipped.
  EXPECT_THAT(strings::chars("\x80"
                             "a\xC0\x80一\xFF"),
              ::testing::ElementsAre("a", "一"));
}

TEST(Strings, EncodeAddressesAndReadTheOlderGotoForm) {
  EXPECT_EQ(strings::urlEncode("a b_c一"), "a+b%5Fc%E4%B8%80");
  // Not the inverse of urlEncode: "+" stays as it is, and so does an escape cut short.
  EXPECT_EQ(strings::urlDecode("a+b%20c%2"), "a+b c%2");
  EXPECT_EQ(strings::analysisGoto("[t|url|x]"), "[t|url|x]");
  EXPECT_EQ(strings::analysisGoto("not json"), json("{}"));
  // The inner parameters are JSON within a text. A value ends at a second "=", so b is "%20",
  // still encoded, and c is left out because it has no "=".
  EXPECT_EQ(
      strings::analysisGoto(R"({"m": {"prm": "{\"url\": \"x?a=1&b=%20=3&c\"}"}})")["m"]["prm"]["urlParams"],
      json(R"({"a": "1", "b": "%20"})"));
}

TEST(Strings, FormatCountsAndDurations) {
  using Format = StringFormatUtil;
  EXPECT_EQ(Format::stringForNumber(9999.0), "9999");
  // Counts are cut, not rounded: 999999 gives 99, not 100.
  EXPECT_EQ(Format::stringForNumber(999999), "99万");
  EXPECT_EQ(Format::stringForNumber("12"), "");
  EXPECT_EQ(Format::stringForNumber2(99999), "9.9万");
  // Seconds are rounded before they are split, so 3599.5 becomes 3600 and shows an hour, while
  // 3599.4 stays at 59:59. Hours run on past 24.
  const std::pair<double, const char*> durations[] = {
      {0, "00:00"}, {59.6, "01:00"}, {3599.4, "59:59"}, {3599.5, "1:00:00"}, {90000, "25:00:00"}};
  for (const auto& [seconds, text] : durations) EXPECT_EQ(Format::getFormatDurationStr(seconds), text);
}

TEST(Tables, ConversionRenamesGotoAndKeepsEverySource) {
  const Value source = json(R"({"goto": "X", "list": [{"goto": "Y"}], "none": []})");
  const Value table = tables::maToTable(source);
  EXPECT_EQ(table["gotoStr"], "X");
  EXPECT_TRUE(table["goto"].isAbsent());
  EXPECT_EQ(table["list"].items().at(0)["gotoStr"], "Y");
  EXPECT_EQ(tables::sourceOf(table).identity(), source.map().identity());
  // The table made from an empty array still remembers its source, so it counts as filled and
  // comes back below as a map with "__oriArr".
  EXPECT_FALSE(tables::isEmpty(table["none"]));

  const Value back = tables::toMap(table);
  EXPECT_THAT(back.map().keys(), ElementsAre("__oriMap", "gotoStr", "list", "none"));
  EXPECT_TRUE(back["list"].isArray());
  EXPECT_EQ(back["none"], json(R"({"__oriArr": []})"));
  // A table with list items becomes an array and loses its named entries. With 5 as its sole key
  // there is no list, so the key turns into text.
  EXPECT_EQ(tables::toMap(Table::listOf({1, 2}).set("name", "x")), json("[1, 2]"));
  EXPECT_EQ(tables::toMap(Table().set(5, true)), json(R"({"5": true})"));
}

TEST(Tables, WrongKindsGiveALineOrStopTheCaller) {
  Lines lines;
  EXPECT_EQ(tables::maToTable(Table{{"a", 1}}, lines.console), Table());
  tables::addAll(Table(), "text", lines.console);
  EXPECT_THAT(lines, ElementsAre(StartsWith("param is not Map or Array !!!!!"), "list is: table",
                                 "sub list is: string"));
  EXPECT_THROW(tables::toMap(Map()), AssertionError);
}

TEST(Tables, CopyIsDeepAndMergeIsNot) {
  // A Table is a handle on shared contents, which is why a const one can be changed. The later 2
  // shows through the merged table but not through the copy.
  const Table inner{{"n", 1}};
  const Table outer{{"inner", inner}};
  const Table copied = tables::copy(outer);
  const Table merged = tables::merge(Table(), outer);
  inner.set("n", 2);
  EXPECT_EQ(copied["inner"]["n"], 1);
  EXPECT_EQ(merged["inner"]["n"], 2);

  const Table list = Table::listOf({"a"}).set("k", true);
  // Adding a list to itself must take the items it had at the start, or it would never end.
  tables::addAll(list, list);
  EXPECT_EQ(tables::toString(list), "{\n1:\"a\",\n2:\"a\",\n\"k\":true\n}");
}

TEST(Colours, ComeFromNumbersAndTextsAndAreClearOtherwise) {
  EXPECT_EQ(HEX("#010002", 0.4), RGBA(1, 0, 2, 0.4));
  // HEX ignores a byte above the six colour digits, whereas AHEX reads it as the opacity and HEXA
  // reads the last byte as such.
  EXPECT_EQ(HEX("#80FF0000"), HEX(0xFF0000));
  EXPECT_EQ(HEXA(0x010203FF), RGB(1, 2, 3));
  EXPECT_EQ(AHEX(0x00010203), RGBA(1, 2, 3, 0));
  EXPECT_EQ(StringRGB(" 195, 237, 188 "), RGB(195, 237, 188));
  EXPECT_EQ(StringRGB("255,212,160,0.5"), RGBA(255, 212, 160, 0.5));
  // Parts are held within 0 to 255, and one that is no number counts as 0.
  EXPECT_EQ(StringRGB("999,-4,x"), RGB(255, 0, 0));

  Lines lines;
  for (const Color color : {HEX("zz", 1, lines.console), HEX({}, 1, lines.console), AHEX("1", lines.console),
                            StringRGB("1,2", lines.console), StringRGBA("1,,2,33", lines.console)}) {
    EXPECT_EQ(color, CLEAR);
  }
  // All five colours are clear, but just the two texts that are not hexadecimal leave a line.
  EXPECT_THAT(lines, ElementsAre("hex should be number -- zz", "ahex should be number -- 1"));
}

}  // namespace
}  // namespace vexa::test
