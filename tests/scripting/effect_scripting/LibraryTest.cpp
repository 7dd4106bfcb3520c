#include "EffectTest.h"

namespace vexa::effects {
namespace {

using Strings = EffectTest;
using Tables = EffectTest;

TEST_F(Strings, AnswerANilTextWithAMessage) {
  runChecks(state, R"lua(
    for name in ("capitalize expendtabs isalnum isalpha isdigit islower isupper lower upper zfill ljust rjust \z
                  center"):gmatch("%w+") do
      gives("nil|the string parameter is nil", string[name](nil, 1))
    end
    for _, name in ipairs{"count", "join", "partition"} do
      gives("nil|the string or the sub-string parameter is nil", string[name](nil, "a"))
      gives("nil|the string or the sub-string parameter is nil", string[name]("a"))
    end
    gives("nil", string.startWith(nil, "a"))
    gives("nil", string.endwith("a"))
    fails("string expected", "string.trim()")
  )lua");
}

TEST_F(Strings, SearchWithPatternsButSplitPlainly) {
  runChecks(state, R"lua(
    gives("true|false", ("a1"):startWith("%a%d"), ("ba"):startWith("a"))
    gives("true|true|false", ("photo.png"):endwith(".png"), ("photoxpng"):endwith(".png"), ("ab"):endwith("a"))
    gives("3|1|2|1", ("banana"):count("a"), ("banana"):count("a", 1, 3), ("banana"):count("a", 3, 99),
          ("banana"):count("ana"))
    gives("k|==|v=w", ("k==v=w"):partition("=+"))
    gives("k=||", ("k="):partition("="))
    gives("k||", ("k"):partition("="))
    gives("{a  b}|{a }|{1 3}|false", ("a,,b"):split(","), ("a."):split("."), string.split(123, 2), ("a"):split(""))
  )lua");
}

TEST_F(Strings, ChangeAndTestAsciiOnly) {
  runChecks(state, R"lua(
    gives("ABé[|abÉ@|AbC|Ab|1a|", ("aBé["):upper(), ("AbÉ@"):lower(), ("abC"):capitalize(), ("ab"):ucfirst(),
          ("1a"):capitalize(), (""):ucfirst())
    for test, texts in pairs{isalnum = {"a1Z", "a_"}, isalpha = {"aZ", "a1"}, isdigit = {"09", "1.5"},
                             islower = {"az", "a1"}, isupper = {"AZ", "AÉ"}} do
      gives("true|false|true", string[test](texts[1]), string[test](texts[2]), string[test](""))
    end
  )lua");
}

TEST_F(Strings, FillAndTrim) {
  runChecks(state, R"lua(
    gives("007|700|*ab**|  7|abc|7", ("7"):ljust(3, "0"), ("7"):rjust("3", "0"), ("ab"):center(5, "*"),
          ("7"):ljust(3), ("abc"):center(0), ("7"):rjust("wide"))
    gives("007|7|a-b-c|a", ("7"):zfill(3), ("7"):zfill(), ("abc"):join("-"), ("a"):join("-"))
    gives("a  b|        ", ("a\tb"):expendtabs(2), ("\t"):expendtabs())
    gives("x|1", (" x\n"):trim())
    gives("|0", (" \r\n"):trim())
    gives("x |1", ("\t x "):ltrim())
    gives(" x|0", (" x"):rtrim())
    for _, source in ipairs{"('x'):ljust(1e18)", "('x'):center(math.huge)", "('x'):zfill(math.maxinteger)",
                            "('\\t'):expendtabs(2^40)", "('x'):rep(1e5):join(('y'):rep(1e5))"} do
      raises("resulting string too large", source)
    end
    gives("x|x", ("x"):rjust(1e18, ""), ("x"):center(0 / 0))
  )lua");
}

TEST_F(Strings, EscapeInOnePass) {
  runChecks(state, R"lua(
    gives("1&lt;2&amp;3&gt;&quot;&#039;", ([[1<2&3>"']]):htmlspecialchars())
    gives("&lt;'|&amp;", ("&amp;lt;&#039;"):restorehtmlspecialchars(), string._htmlspecialchars_set["&"])
    gives("a<br />b<br />|2", ("a\nb\n"):nl2br())
    gives("&nbsp;&nbsp;&nbsp;&nbsp;&lt;&nbsp;<br />", ("\t< \n"):text2html())
    gives("a+b.-%5F%0D%0A%E4%BD%A0|1", ("a b.-_\n你"):urlencode())
    gives("true|0", string.urlencode(true))
    gives("a b+\n你%4g%4", ("a+b%2b%0D%0A%E4%BD%A0%4g%4"):urldecode())
    gives("3|2|2|2", ("ab你"):utf8len(), ("a\xE4"):utf8len(), ("\x80\xBF"):utf8len(), ("\xFF123456"):utf8len())
  )lua");
}

TEST_F(Strings, GroupNumbersByThousands) {
  runChecks(state, R"lua(
    local grouped = string.formatnumberthousands
    gives("1,234,567|-123,456.7891|999|4,096", grouped(1234567), grouped(-123456.7891), grouped(999), grouped("0x1000"))
    -- A whole float, such as the engine computes, reads as its integer; one beyond the integers stays a float.
    gives("1,234,567|-1,000|0|12,345.5|1e+100", grouped((V2(1234567) * 1).x), grouped("-1e3"), grouped(-0.0),
          grouped(12345.5), grouped(1e100))
  )lua");
}

TEST_F(Tables, JoinSearchAndRemove) {
  runChecks(state, R"lua(
    local function after(name, t, ...) return t, table[name](t, ...) end
    gives("{1 2 3}", after("append", {1}, {2, 3}))
    gives("{3 4 1 2}", after("prepose", {1, 2}, {3, 4}))
    gives("{1 2 8}", after("insertto", {1, 2}, {8}))
    gives("{1 8 9}", after("insertto", {1, 2}, {8, 9}, 2))
    gives("{7 2}", after("merge", {1, 2}, {7}))
    gives("{2}", after("removevalue", {1, 1, 2, 1}, 1))
    gives("{1 2}|1", after("removebyvalue", {1, 1, 2}, 1))
    gives("{2}|2", after("removebyvalue", {1, 1, 2}, 1, true))
    gives("0|3", table.len((after("clear", {1, a = 2}))), table.nums{1, 2, a = 3})
    local t = {1, 2}
    table.append(t, t)
    table.prepose(t, t)
    gives("{1 2 1 2 1 2 1 2}|2|4|false", t, table.indexof(t, 2), table.indexof(t, 2, 3), table.indexof(t, 3))
    gives("a|2", table.keyof({a = V2(1)}, V2(1)), table.hasvalue(t, 2))
    gives("nothing", table.keyof(t, 3))
    gives("{a}|{5}|{3 1 2}", table.keys{a = 5}, table.values{a = 5}, table.unique({3, 1, 3, 2}, true))
    assert(table.equal(table.unique{3, 1, 3, 2}, {3, 1, [4] = 2}))
  )lua");
}

TEST_F(Tables, CallAFunctionWithValueAndKey) {
  runChecks(state, R"lua(
    local t = {5, 6, 7}
    table.map(t, function(value, key) return value * key end)
    table.walk(t, print)
    gives("5\t1|12\t2|21\t3", printed())
    table.filter(t, function(value) if value ~= 12 then return true end end)
    gives("5|nil|21", t[1], t[2], t[3])
    table.walk(t, function() table.clear(t) end)
    raises("stop", "table.map({1}, function() error('stop', 0) end)")
  )lua");
}

TEST_F(Tables, CompareDeeplyWhateverTheirShape) {
  runChecks(state, R"lua(
    gives("true|false|false|false", table.equal({a = {1}}, {a = {1}}), table.equal({a = {1}}, {a = {2}}),
          table.equal({}, {1}), table.equal({V2(1)}, {{x = 1, y = 1}}))
    gives("2|1", table.count({{1}, {1}, {2}, 1}, {1}), table.count({{1}, 1}, 1))

    local function ring(value) local t = {value}; t.next = {back = t}; return t end
    gives("true|false|1", table.equal(ring(1), ring(1)), table.equal(ring(1), ring(2)),
          table.count({ring(1), ring(2)}, ring(2)))
    function nest(t) for _ = 1, 50000 do t = {t} end; return t end
    gives("true|false", table.equal(nest{1}, nest{1}), table.equal(nest{1}, nest{2}))
    fails("nested too deeply", "table.print(nest{})")
  )lua");
}

TEST_F(Tables, PrintEachTableOnce) {
  runChecks(state, R"lua(
    local t = setmetatable({"a", {"b"}}, {__tostring = function() return "itself" end})
    t[3] = t
    table.print(t, 1)
    table.print(nil)
    table.print({t}, 0, {[t] = true})
    gives("\t1\ta|\t2|\t\t1\tb|\t3\titself|nil|1\titself", printed())
  )lua");
}

}  // namespace
}  // namespace vexa::effects
