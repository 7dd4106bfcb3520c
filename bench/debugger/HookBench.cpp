// What an attached agent costs the lines it does not stop at. The targets: `agent_vs_empty_hook` <= 1.25, and
// with a line map `mapped_vs_plain` <= 1.5.

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <vector>

#include <benchmark/benchmark.h>

#include "scripting/debugger/Module.h"
#include "scripting/lua/Call.h"
#include "scripting/lua/State.h"

namespace vexa {
namespace {

constexpr const char* kArithmetic = R"(
  function work()
    local sum = 0
    for i = 1, 40000 do
      sum = sum + i % 7
    end
    return sum
  end)";

constexpr const char* kCalls = R"(
  local function clamp(value)
    return value % 7
  end
  function work()
    local sum = 0
    for i = 1, 20000 do
      local part = clamp(i)
      sum = sum + part
    end
    return sum
  end)";

// The host's line map, which leaves every line as it is.
constexpr const char* kLineMap = R"(require("torvix").linemap = function(line) return line end)";

// A real connection, whose IDE sets a breakpoint elsewhere, lets the script run and says no more.
constexpr const char* kAttach = R"(
  local server = assert(require("socket").bind("127.0.0.1", 0))
  local host, port = server:getsockname()
  assert(require("torvix").start(host, port)); ide = server:accept(); ide:send("SETB other.lua 500\nRUN\n")
  assert(ide:receive() == "200 OK" and ide:receive() == "200 OK"))";

void run(lua_State* L, const char* source) {
  if (const auto error = lua::run(L, source, "bench")) throw std::runtime_error(*error);
}

double millisecondsOfWork(lua_State* L) {
  const auto start = std::chrono::steady_clock::now();
  lua_getglobal(L, "work");
  lua_call(L, 0, 0);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

// `settings` runs before the agent starts.
void attach(lua_State* L, const char* work, const char* settings = "") {
  debugger::preloadTorvix(L);
  run(L, work);
  run(L, settings);
  run(L, kAttach);
}

// The two take turns, so that a noisy machine slows both alike.
void LoopUnderDebugger(benchmark::State& state, const char* work) {
  const lua::State attached, hooked;
  attach(attached, work);
  run(hooked, work);
  lua_sethook(
      hooked, [](lua_State*, lua_Debug*) {}, lua_gethookmask(attached), 0);

  std::vector<double> agent, empty, ratios;
  for (auto _ : state) {
    agent.push_back(millisecondsOfWork(attached));
    empty.push_back(millisecondsOfWork(hooked));
    ratios.push_back(agent.back() / empty.back());
  }
  if (!lua_gethook(attached)) return state.SkipWithError("the agent was not attached");
  state.counters["agent_ms"] = median(agent);
  state.counters["empty_hook_ms"] = median(empty);
  state.counters["agent_vs_empty_hook"] = median(ratios);
}
BENCHMARK_CAPTURE(LoopUnderDebugger, arithmetic, kArithmetic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoopUnderDebugger, calls, kCalls)->Unit(benchmark::kMillisecond);

// The same loops under an agent whose host maps lines, beside one whose host does not.
void LoopUnderDebuggerWithLineMap(benchmark::State& state, const char* work) {
  const lua::State mapped, plain;
  attach(mapped, work, kLineMap);
  attach(plain, work);

  std::vector<double> withMap, without, ratios;
  for (auto _ : state) {
    withMap.push_back(millisecondsOfWork(mapped));
    without.push_back(millisecondsOfWork(plain));
    ratios.push_back(withMap.back() / without.back());
  }
  if (!lua_gethook(mapped)) return state.SkipWithError("the agent was not attached");
  state.counters["mapped_ms"] = median(withMap);
  state.counters["plain_ms"] = median(without);
  state.counters["mapped_vs_plain"] = median(ratios);
}
BENCHMARK_CAPTURE(LoopUnderDebuggerWithLineMap, arithmetic, kArithmetic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoopUnderDebuggerWithLineMap, calls, kCalls)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vexa
