#include "scripting/debugger/StackCapture.h"

#include <fmt/format.h>

#include "scripting/debugger/Access.h"
#include "scripting/debugger/Frame.h"

namespace vexa::debugger {
namespace {

constexpr int kMostFrames = 98;

// Replaces the values on top of the stack by a list of them.
void pack(lua_State* L, int count) {
  lua_createtable(L, count, 0);
  lua_insert(L, -count - 1);
  for (int position = count; position > 0; --position) lua_rawseti(L, -position - 1, position);
}

void pushInformation(lua_State* L, const Agent& agent, const lua_Debug& record) {
  const std::string_view chunkName(record.source, record.srclen);
  lua_pushstring(L, record.name);
  lua::pushText(L, agent.files.frameSource(chunkName));
  for (const int line : {record.linedefined, record.currentline}) {
    if (const auto mapped = agent.mapLine(L, line, chunkName)) {
      lua_pushinteger(L, *mapped);
    } else {
      lua_pushnil(L);
    }
  }
  lua_pushstring(L, record.what);
  lua_pushstring(L, record.namewhat);
  lua_pushstring(L, record.short_src);
  pack(L, 7);
}

void pushFrame(lua_State* L, const Agent& agent, const Frame& frame) {
  pushInformation(L, agent, frame.describe());
  int variables = 0;
  const auto add = [&](std::string_view name, int) {
    lua::pushText(L, safeText(L, -1));
    pack(L, 2);
    lua::setRawField(L, variables, name);
  };

  lua_newtable(L);
  variables = lua_gettop(L);
  frame.eachLocal(L, add);
  frame.eachVararg(L, [&](std::string_view, int index) { add(fmt::format("(*vararg {})", index), index); });

  lua_newtable(L);
  variables = lua_gettop(L);
  frame.eachUpvalue(L, add);
  pack(L, 3);
}

}  // namespace

void pushStackCapture(lua_State* L, const Agent& agent, lua_State* thread) {
  luaL_checkstack(L, LUA_MINSTACK, nullptr);
  lua_newtable(L);
  for (int level = 0; level < kMostFrames; ++level) {
    const auto frame = Frame::at(thread, level);
    if (!frame) return;
    pushFrame(L, agent, *frame);
    lua_rawseti(L, -2, level + 1);
    if (std::string_view(frame->describe().what) == "main") return;
  }
}

}  // namespace vexa::debugger
