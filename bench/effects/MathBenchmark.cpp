// The math types beside the same operations written by hand in Lua. The two take turns within one run, so
// `ratio` (ours / by hand) holds on a noisy machine too.

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "scripting/effect_scripting/EffectState.h"
#include "scripting/lua/Call.h"

namespace vexa::effects {
namespace {

// The time of one turn is divided by this count, which spreads the two clock reads and the one
// call into Lua over 2000 operations.
constexpr int kOperationsPerTurn = 2000;

// Each source returns two functions that repeat the operation: with our type, and by hand.
constexpr const char* kVectorSum = R"lua(
  local type, setmetatable = type, setmetatable
  local Vector = {XType = "XVECTOR3"}
  Vector.__index = Vector
  local function isVector(v) return type(v) == "table" and v.XType == "XVECTOR3" end
  function Vector.__add(a, b)
    if not isVector(b) then error("Illegal operation") end
    return setmetatable({x = a.x + b.x, y = a.y + b.y, z = a.z + b.z}, Vector)
  end

  local function repeating(class)
    local a = setmetatable({x = 1.5, y = 2.25, z = -3.1}, class)
    local b = setmetatable({x = 0.2, y = 4.5, z = 6.7}, class)
    return function(count) for _ = 1, count do local _ = a + b end end
  end
  return repeating(XVECTOR3), repeating(Vector)
)lua";

// Both factors are made by XMATRIX4() and then given the metatable of the class under test, so
// each side multiplies tables of the same shape and only `__mul` differs. The keys come from `a`
// and are written to `b` as well; assigning to a field that exists is allowed while `pairs` runs.
constexpr const char* kMatrixProduct = R"lua(
  local type, setmetatable = type, setmetatable
  local Matrix = {XType = "XMATRIX4"}
  Matrix.__index = Matrix
  local function isMatrix(m) return type(m) == "table" and m.XType == "XMATRIX4" end
  function Matrix.__mul(a, b)
    if not (isMatrix(a) and isMatrix(b)) then error("Illegal operation") end
    return setmetatable({
      _11 = a._11 * b._11 + a._12 * b._21 + a._13 * b._31 + a._14 * b._41,
      _12 = a._11 * b._12 + a._12 * b._22 + a._13 * b._32 + a._14 * b._42,
      _13 = a._11 * b._13 + a._12 * b._23 + a._13 * b._33 + a._14 * b._43,
      _14 = a._11 * b._14 + a._12 * b._24 + a._13 * b._34 + a._14 * b._44,
      _21 = a._21 * b._11 + a._22 * b._21 + a._23 * b._31 + a._24 * b._41,
      _22 = a._21 * b._12 + a._22 * b._22 + a._23 * b._32 + a._24 * b._42,
      _23 = a._21 * b._13 + a._22 * b._23 + a._23 * b._33 + a._24 * b._43,
      _24 = a._21 * b._14 + a._22 * b._24 + a._23 * b._34 + a._24 * b._44,
      _31 = a._31 * b._11 + a._32 * b._21 + a._33 * b._31 + a._34 * b._41,
      _32 = a._31 * b._12 + a._32 * b._22 + a._33 * b._32 + a._34 * b._42,
      _33 = a._31 * b._13 + a._32 * b._23 + a._33 * b._33 + a._34 * b._43,
      _34 = a._31 * b._14 + a._32 * b._24 + a._33 * b._34 + a._34 * b._44,
      _41 = a._41 * b._11 + a._42 * b._21 + a._43 * b._31 + a._44 * b._41,
      _42 = a._41 * b._12 + a._42 * b._22 + a._43 * b._32 + a._44 * b._42,
      _43 = a._41 * b._13 + a._42 * b._23 + a._43 * b._33 + a._44 * b._43,
      _44 = a._41 * b._14 + a._42 * b._24 + a._43 * b._34 + a._44 * b._44,
    }, Matrix)
  end

  local function repeating(class)
    local a, b = XMATRIX4(), XMATRIX4()
    for key in pairs(a) do a[key], b[key] = math.random(), math.random() end
    setmetatable(a, class)
    setmetatable(b, class)
    return function(count) for _ = 1, count do local _ = a * b end end
  end
  return repeating(XMATRIX4), repeating(Matrix)
)lua";

// `function` must be an absolute stack index, since the push that follows would shift a relative
// one. The call consumes the copy and the count and leaves no result, so the stack is as it was
// and the same index works on every round.
double nanosecondsPerOperation(lua_State* L, int function) {
  const auto start = std::chrono::steady_clock::now();
  lua_pushvalue(L, function);
  lua_pushinteger(L, kOperationsPerTurn);
  lua_call(L, 1, 0);
  const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
  // A turn of 1 ms is 1,000,000 ns, which gives 500 ns an operation.
  return elapsed.count() / kOperationsPerTurn;
}

// Takes a copy, because nth_element reorders what it works on. Needs at least one value; of an
// even number it gives the upper middle one, so of four values the third smallest.
double median(std::vector<double> values) {
  const auto middle = values.begin() + std::ssize(values) / 2;
  std::ranges::nth_element(values, middle);
  return *middle;
}

// Runs the source once, which leaves its two functions at stack indices 1 (our type) and 2 (by
// hand), then times one turn of each on every round. A source that fails to run skips the
// benchmark with Lua's message. `target` is only reported beside the ratio: no result is compared
// with it here.
void EffectMath(benchmark::State& run, const char* source, double target) {
  const EffectState L;
  if (const auto error = lua::run(L, source, "benchmark", 2)) return run.SkipWithError(error->c_str());

  std::vector<double> ours, byHand;
  for (auto _ : run) {
    ours.push_back(nanosecondsPerOperation(L, 1));
    byHand.push_back(nanosecondsPerOperation(L, 2));
  }
  run.counters["ours_ns"] = median(ours);
  run.counters["by_hand_ns"] = median(byHand);
  // The quotient of the two medians, not the median of the quotients of each round.
  run.counters["ratio"] = median(ours) / median(byHand);
  run.counters["target_ratio"] = target;
}

// With 0.85, a product that takes 200 ns by hand has a target of 170 ns for ours; with 1.25 below,
// a sum of 200 ns has one of 250 ns.
BENCHMARK_CAPTURE(EffectMath, Matrix4Product, kMatrixProduct, 0.85);
BENCHMARK_CAPTURE(EffectMath, Vector3Sum, kVectorSum, 1.25);

}  // namespace
}  // namespace vexa::effects
