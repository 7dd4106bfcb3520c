#include "Fixture.h"

#include <fmt/format.h>

#include "scripting/debugger/Module.h"
#include "scripting/lua/Call.h"
#include "scripting/lua/Stack.h"

namespace vexa::debugger {
namespace {

constexpr const char* kSetUp = R"(
  printed = {}
  function print(...)
    local texts = table.pack(...)
    for i = 1, texts.n do texts[i] = tostring(texts[i]) end
    printed[#printed + 1] = table.concat(texts, "\t")
  end
  socket, torvix = require "socket", require "torvix"
  ownConnect = torvix.connect
  function torvix.connect() return link end
  function torvix.onexit(...) print("exit", ...) end

  function relink()
    local server = assert(socket.bind("127.0.0.1", 0))
    link = assert(ownConnect(server:getsockname()))
    ide = assert(server:accept())
    server:close()
  end
  relink())";

}  // namespace

Fixture::Fixture(lua_State* state) : L(state ? state : stock) {
  preloadTorvix(L);
  EXPECT_EQ(host(kSetUp), "");
}

std::string Fixture::host(std::string_view source) {
  return run(source, "@debug.lua");
}

std::string Fixture::script(std::string_view source) {
  return run(source, "@main.lua");
}

void Fixture::send(std::string_view commands) {
  lua::pushText(L, commands);
  lua_setglobal(L, "_commands");
  EXPECT_EQ(host("assert(ide:send(_commands)); socket.select({link})"), "");
}

std::string Fixture::heard() {
  // The reads end with the connection; a shutdown lets nothing that is still unread reset it.
  return host(R"(
    link:shutdown("send")
    local all, _, part = ide:receive("*a")
    torvix.done()
    relink()
    return all or part)");
}

std::string Fixture::debug(std::string_view source, std::string_view commands) {
  // A stop that the test did not foresee ends the session instead of waiting.
  send(fmt::format("{}DONE\n", commands));
  EXPECT_EQ(host("return torvix.start()"), "true");
  result = script(source);
  return heard();
}

std::string Fixture::run(std::string_view source, const char* chunkName) {
  const lua::StackGuard guard(L);
  if (luaL_loadbuffer(L, source.data(), source.size(), chunkName) != LUA_OK) return lua::toText(L, -1);
  if (const auto error = lua::protectedCall(L, 0, LUA_MULTRET)) return *error;
  std::vector<std::string> texts;
  for (int index = 1; index <= lua_gettop(L); ++index) texts.push_back(lua::toText(L, index));
  return fmt::format("{}", fmt::join(texts, "\t"));
}

std::string sized(std::string_view status, std::string_view payload) {
  return fmt::format("{} {}\n{}", status, payload.size(), payload);
}

std::string values(std::string_view items) {
  return sized("200 OK", fmt::format("do local _={{{}}};return _;end", items));
}

}  // namespace vexa::debugger
