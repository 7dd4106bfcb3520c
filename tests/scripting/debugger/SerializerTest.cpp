#include <gmock/gmock.h>

#include "Fixture.h"

namespace vexa::debugger {
namespace {

using namespace testing;
using Serializer = Fixture;

// `roundTrip(value)`: true, or the dump that did not come back as the same graph.
constexpr const char* kRoundTrip = R"(
  local function same(a, b, twins)
    if type(a) ~= "table" or type(b) ~= "table" then
      if math.type(a) == "float" then return math.type(b) == "float" and (a ~= a and b ~= b or 1 / a == 1 / b and a == b) end
      return a == b and math.type(a) == math.type(b)
    end
    if twins[a] or twins[b] then return twins[a] == b end
    twins[a], twins[b] = b, a
    for key, value in pairs(a) do if not same(value, b[key], twins) then return false end end
    for key in pairs(b) do if a[key] == nil then return false end end
    return true
  end
  function roundTrip(value)
    for _, sparse in ipairs{true, false} do
      local text = torvix.dump(value, {sparse = sparse})
      if text:find("[\r\n]") or not same(value, assert(load(text, "=dump", "t", {}))(), {}) then return text end
    end
    return true
  end)";

TEST_F(Serializer, AwkwardValuesLoadBackEqual) {
  ASSERT_EQ(host(kRoundTrip), "");
  for (const char* value : {
           "v = nil",
           "v = {1/0, -1/0, 0/0, -0.0, 0.1, 1e308, 5e-324, 2^53, 3.0, math.mininteger, math.maxinteger}",
           "v = ''; for byte = 0, 255 do v = v .. string.char(byte) .. '1' end; v = {[v] = v}",
           "v = {nil, false, nil, 4, [0] = 0, [-1] = 1, [1.5] = 2, [1/0] = 3, [1 << 40] = 4, [true] = 5}",
           "v = {['end'] = 1, ['a b'] = 2, [''] = 3, _ = 4, ['1st'] = {}}; v.again = v['1st']",
           "local shared = {}; v = {shared, {shared}, a = shared}; v.self = v; shared.up = v[2]",
           "v = {}; local t = v; for i = 1, 2000 do t.next = {back = t}; t = t.next end",
           "v = {}; for i = 1, 30 do local t = {}; for j = 1, 49 do t[j] = j end; t[50] = v; v = t end",
       }) {
    EXPECT_EQ(host(std::string("local v; ") + value + "; return roundTrip(v)"), "true") << value;
  }
}

TEST_F(Serializer, RebuildsTableKeysAndFunctionCode) {
  EXPECT_EQ(host(R"(
    local key = {name = "key"}
    local copy = load(torvix.dump{{[key] = key}, function(x) return 2 * x end})()
    local k, v = next(copy[1])
    return k == v, k.name, copy[2](21))"),
            "true\tkey\t42");
}

TEST_F(Serializer, WritesSortedTextAsItsOptionsAsk) {
  const std::pair<const char*, const char*> cases[] = {
      {"line{'x', b = 1, a = {}, [10] = 2, [9] = 3, ['a b'] = 'l\\n\\26'}",
       R"({"x", [9] = 3, [10] = 2, a = {}, ["a b"] = "l\n\026", b = 1})"},
      {"line({1, nil, 3}, {sparse = false})", "{1, nil, 3}"},
      {"line({{{1}}}, {maxlevel = 2})", "{{{}}}"},
      {"line(function() end, {nocode = true})", "function() --[[..skipped..]] end"},
      {"line(_G, {maxlevel = 0, comment = false})", "{}"},
      {"line(5, {comment = 1})", "5"},
      {"line(setmetatable({{}}, {__tostring = function() return 'a]]\\nb' end}), {comment = 1})",
       "{{}} --[=[a]] b]=]"},
      {"dump({1, nil, {{2}}}, {sparse = false, maxlevel = 2})", "do local _={1,nil,{{}}};return _;end"},
  };
  for (const auto& [call, text] : cases) EXPECT_EQ(host(std::string("return torvix.") + call), text);
  EXPECT_EQ(host("local t = {}; t.t = t; return torvix.line(t)"), "{t = nil --[[ref]]}");
}

}  // namespace
}  // namespace vexa::debugger
