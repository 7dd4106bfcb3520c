// What an attached agent costs the lines it does not stop at. The target: `agent_vs_empty_hook` <= 1.25.
//
// A host's line map is called, protected, on every line, and that call alone costs more than the rest of a
// line under the agent: `map_hook_ms`, a hook that does nothing but call the map, takes some 3.5 times
// `plain_ms`. So `mapped_vs_plain` cannot come near 1.5; it stands near 5 for the arithmetic loop and 4.4 for
// the calls. `mapped_vs_map_hook` is what the agent adds to the map's call: some 1.4.

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <string_view>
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
constexpr const char* kMap = "function(line) return line end";
const std::string kLineMap = std::string(R"(require("torvix").linemap = )") + kMap;

// A real connection, whose IDE sets a breakpoint elsewhere, lets the script run and says no more.
constexpr const char* kAttach = R"(
  local server = assert(require("socket").bind("127.0.0.1", 0))
  local host, port = server:getsockname()
  assert(require("torvix").start(host, port)); ide = server:accept(); ide:send("SETB other.lua 500\nRUN\n")
  assert(ide:receive() == "200 OK" and ide:receive() == "200 OK"))";

void run(lua_State* L, std::string_view source, int results = 0) {
  if (const auto error = lua::run(L, source, "bench", results)) throw std::runtime_error(*error);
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

// Times the work of `measured` and of `base` in turn on every round, and gives each one's median, as
// "NAME_ms", and the median of their ratios, as "MEASURED_vs_BASE".
void compareInTurn(benchmark::State& state, lua_State* measured, const std::string& measuredName,
                   lua_State* base, const std::string& baseName) {
  std::vector<double> measuredTimes, baseTimes, ratios;
  for (auto _ : state) {
    measuredTimes.push_back(millisecondsOfWork(measured));
    baseTimes.push_back(millisecondsOfWork(base));
    ratios.push_back(measuredTimes.back() / baseTimes.back());
  }
  state.counters[measuredName + "_ms"] = median(measuredTimes);
  state.counters[baseName + "_ms"] = median(baseTimes);
  state.counters[measuredName + "_vs_" + baseName] = median(ratios);
}

// `settings` runs before the agent starts.
void attach(lua_State* L, const char* work, std::string_view settings = "") {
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

  compareInTurn(state, attached, "agent", hooked, "empty_hook");
  if (!lua_gethook(attached)) return state.SkipWithError("the agent was not attached");
}
BENCHMARK_CAPTURE(LoopUnderDebugger, arithmetic, kArithmetic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoopUnderDebugger, calls, kCalls)->Unit(benchmark::kMillisecond);

const char kMapKey = 0;
const char kChunkNameKey = 0;

// No more than the agent must do for a mapped line: ask for the chunk name and call the map, protected. The
// name is made once, as the agent keeps it.
void callMap(lua_State* L, lua_Debug* event) {
  if (event->event != LUA_HOOKLINE) return;
  lua_getinfo(L, "S", event);
  lua_rawgetp(L, LUA_REGISTRYINDEX, &kMapKey);
  lua_pushinteger(L, event->currentline);
  lua_rawgetp(L, LUA_REGISTRYINDEX, &kChunkNameKey);
  lua_pcall(L, 2, 1, 0);
  lua_pop(L, 1);
}

// The same loops under an agent whose host maps lines, beside one whose host does not, and beside a hook that
// only calls the map.
void LoopUnderDebuggerWithLineMap(benchmark::State& state, const char* work) {
  const lua::State mapped, plain, mapOnly;
  attach(mapped, work, kLineMap);
  attach(plain, work);
  run(mapOnly, work);
  run(mapOnly, std::string("return ") + kMap, 1);
  lua_rawsetp(mapOnly, LUA_REGISTRYINDEX, &kMapKey);
  lua_pushliteral(mapOnly, "=bench");
  lua_rawsetp(mapOnly, LUA_REGISTRYINDEX, &kChunkNameKey);
  lua_sethook(mapOnly, callMap, lua_gethookmask(mapped), 0);

  std::vector<double> withMap, without, mapHook, ratios, overMapHook;
  for (auto _ : state) {
    withMap.push_back(millisecondsOfWork(mapped));
    without.push_back(millisecondsOfWork(plain));
    mapHook.push_back(millisecondsOfWork(mapOnly));
    ratios.push_back(withMap.back() / without.back());
    overMapHook.push_back(withMap.back() / mapHook.back());
  }
  if (!lua_gethook(mapped)) return state.SkipWithError("the agent was not attached");
  state.counters["mapped_ms"] = median(withMap);
  state.counters["plain_ms"] = median(without);
  state.counters["mapped_vs_plain"] = median(ratios);
  state.counters["map_hook_ms"] = median(mapHook);
  state.counters["mapped_vs_map_hook"] = median(overMapHook);
}
BENCHMARK_CAPTURE(LoopUnderDebuggerWithLineMap, arithmetic, kArithmetic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoopUnderDebuggerWithLineMap, calls, kCalls)->Unit(benchmark::kMillisecond);

// The arithmetic loop at the head of a chunk of some 300 KB on one line, loaded once with a short name and
// once without one, whose name is then the whole text. Under a line map, every line needs the running
// chunk's name, and Lua's own short form of a name without a newline reads all of it. The target:
// `unnamed_vs_named` <= 2.
void LargeChunkUnderLineMap(benchmark::State& state) {
  std::string source =
      "function work() local sum = 0 for i = 1, 40000 do sum = sum + i % 7 end return sum end";
  source += " --";
  while (source.size() < 300'000) source += " A comment that the chunk carries on its only line.";
  const auto load = [&](lua_State* L, const char* name) {
    attach(L, "", kLineMap);
    if (luaL_loadbuffer(L, source.data(), source.size(), name ? name : source.c_str()) != LUA_OK ||
        lua_pcall(L, 0, 0, 0) != LUA_OK) {
      throw std::runtime_error(lua_tostring(L, -1));
    }
  };
  const lua::State named, unnamed;
  load(named, "@large.lua");
  load(unnamed, nullptr);

  compareInTurn(state, unnamed, "unnamed", named, "named");
  if (!lua_gethook(unnamed)) return state.SkipWithError("the agent was not attached");
}
BENCHMARK(LargeChunkUnderLineMap)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vexa
