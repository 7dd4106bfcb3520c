#include "scripting/debugger/Sandbox.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>

#include <fmt/format.h>

#include "scripting/debugger/Access.h"
#include "scripting/debugger/Text.h"

namespace vexa::debugger {
namespace {

// Data needs work and room in proportion to its text.
constexpr size_t kBaseInstructions = 100'000;
constexpr size_t kInstructionsPerByte = 4;
constexpr size_t kBaseMemory = 1 << 20;
constexpr size_t kMemoryPerByte = 128;

void* allocateWithin(void* budget, void* block, size_t oldSize, size_t size) {
  size_t& left = *static_cast<size_t*>(budget);
  const size_t available = left + (block ? oldSize : 0);
  if (size > available) return nullptr;
  left = available - size;
  if (size > 0) return std::realloc(block, size);
  std::free(block);
  return nullptr;
}

// Copies values between two states, table by table, so that depth costs no stack.
class Copier {
 public:
  Copier(lua_State* from, lua_State* to) : from_(from), to_(to) {}

  // Pushes the copy of the value on top of the source's stack.
  void copyTop() {
    const int value = lua_gettop(from_);
    lua_newtable(to_);
    copies_ = lua_gettop(to_);
    pushCopy(value);
    // The tables still to be filled wait on the source's stack.
    while (lua_gettop(from_) > value) fill(lua_gettop(from_));
  }

 private:
  void fill(int table) {
    lua_rawgetp(to_, copies_, lua_topointer(from_, table));
    for (lua_pushnil(from_); lua_next(from_, table);) {
      const int value = lua_gettop(from_);
      pushCopy(value - 1);
      pushCopy(value);
      lua_rawset(to_, -3);
      lua_remove(from_, value);
      lua_rotate(from_, value - 1, -1);  // The key goes back on top.
    }
    lua_pop(to_, 1);
    lua_remove(from_, table);
  }

  void pushCopy(int value) {
    if (lua_isinteger(from_, value)) return lua_pushinteger(to_, lua_tointeger(from_, value));
    switch (lua_type(from_, value)) {
      case LUA_TBOOLEAN: return lua_pushboolean(to_, lua_toboolean(from_, value));
      case LUA_TNUMBER: return lua_pushnumber(to_, lua_tonumber(from_, value));
      case LUA_TSTRING: return lua::pushText(to_, lua::checkText(from_, value));
      case LUA_TFUNCTION: return lua_pushcfunction(to_, [](lua_State*) { return 0; });
      case LUA_TTABLE: return pushTable(value);
      default: return lua_pushnil(to_);
    }
  }

  void pushTable(int table) {
    const void* identity = lua_topointer(from_, table);
    if (lua_rawgetp(to_, copies_, identity) != LUA_TNIL) return;
    lua_pop(to_, 1);
    lua_newtable(to_);
    lua_pushvalue(to_, -1);
    lua_rawsetp(to_, copies_, identity);
    if (!lua_checkstack(from_, LUA_MINSTACK)) lua::raise(to_, "too many tables");
    lua_pushvalue(from_, table);
  }

  lua_State* from_;
  lua_State* to_;
  int copies_ = 0;
};

}  // namespace

lua::Error pushData(lua_State* L, std::string_view chunk) {
  size_t memory = kBaseMemory + kMemoryPerByte * chunk.size();
  const std::unique_ptr<lua_State, decltype(&lua_close)> state(lua_newstate(allocateWithin, &memory),
                                                               lua_close);
  lua_State* sandbox = state.get();
  if (!sandbox) return "not enough memory";

  const size_t instructions =
      std::min<size_t>(kBaseInstructions + kInstructionsPerByte * chunk.size(), INT_MAX);
  const lua_Hook giveUp = [](lua_State* L, lua_Debug*) { lua::raise(L, "too many instructions"); };
  lua_sethook(sandbox, giveUp, LUA_MASKCOUNT, static_cast<int>(instructions));
  if (luaL_loadbufferx(sandbox, chunk.data(), chunk.size(), "=payload", "t") != LUA_OK ||
      lua_pcall(sandbox, 0, 1, 0) != LUA_OK) {
    return std::string(lua::checkText(sandbox, -1));
  }

  lua::Reference copy;
  auto error = attempt(L, [&] {
    Copier(sandbox, L).copyTop();
    copy = lua::popReference(L);
  });
  if (!error) copy.push(L);
  return error;
}

WithOptions::WithOptions(std::string_view arguments) : body(trimmed(arguments)) {
  if (!body.ends_with('}')) return;
  size_t start = body.size();
  int open = 0;
  do {
    const char c = body[--start];
    open += (c == '}') - (c == '{');
  } while (open > 0 && start > 0);

  const auto before = trimmed(body.substr(0, start));
  if (!before.ends_with("--")) return;
  braces = body.substr(start);
  body = trimmed(before.substr(0, before.size() - 2));
}

void WithOptions::pushOptions(lua_State* L) const {
  if (braces.empty() || pushData(L, fmt::format("return {}", braces))) return lua_newtable(L);
  if (lua_istable(L, -1)) return;
  lua_pop(L, 1);
  lua_newtable(L);
}

}  // namespace vexa::debugger
