#include "scripting/debugger/Connection.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>
#include <poll.h>

#include "scripting/debugger/Access.h"

namespace vexa::debugger {
namespace {

constexpr int64_t kPieceSize = 64 * 1024;

}  // namespace

void Connection::setTimeout(lua_State* L, std::optional<double> seconds) {
  if (!pushMethod(L, "settimeout")) return;
  if (seconds) lua_pushnumber(L, *seconds);
  lua_call(L, seconds ? 2 : 1, 0);
}

std::optional<std::string> Connection::readLine(lua_State* L) {
  if (buf_.ends_with('\n')) {
    buf_.pop_back();  // A peek took the line's end.
  } else if (!receive(L, std::nullopt)) {
    return std::nullopt;
  }
  std::erase(buf_, '\r');
  return std::exchange(buf_, {});
}

bool Connection::readBytes(lua_State* L, int64_t& missing, std::string* bytes) {
  while (missing > 0) {
    const bool arrived = is_pending() || receive(L, std::min(missing, kPieceSize));
    missing -= std::ssize(buf_);
    if (bytes) *bytes += buf_;
    buf_.clear();
    if (!arrived) return false;
  }
  return true;
}

void Connection::peek(lua_State* L) {
  if (is_pending()) return;
  setTimeout(L, 0);
  if (!receive(L, 1) && !lost()) drained_ = descriptor(L);
  setTimeout(L, std::nullopt);
}

bool Connection::quiet() const {
  pollfd request{.fd = drained_, .events = POLLIN};
  return drained_ >= 0 && poll(&request, 1, 0) == 0;
}

bool Connection::send(lua_State* L, std::string_view text) {
  const lua::StackGuard guard(L);
  const int results = sendAndPush(L, text);
  return results == 0 || lua_toboolean(L, -results);
}

int Connection::sendAndPush(lua_State* L, std::string_view text) {
  const int top = lua_gettop(L);
  if (!pushMethod(L, "send")) lua::raise(L, "the connection cannot send");
  lua::pushText(L, text);
  lua_call(L, 2, LUA_MULTRET);
  return lua_gettop(L) - top;
}

void Connection::close(lua_State* L) {
  if (pushMethod(L, "close")) lua_call(L, 1, 0);
}

bool Connection::pushMethod(lua_State* L, const char* name) {
  socket_.push(L);
  const bool found = lua::pushMethod(L, -1, name);
  lua_remove(L, found ? -3 : -1);
  return found;
}

// -1 unless the object is LuaSocket's own: another may have bytes that its descriptor does not show.
int Connection::descriptor(lua_State* L) {
  const lua::StackGuard guard(L);
  socket_.push(L);
  if (!luaL_testudata(L, -1, "tcp{client}") || !pushMethod(L, "getfd")) return -1;
  lua_call(L, 1, 1);
  return static_cast<int>(lua_tointeger(L, -1));
}

// Appends a line or `size` bytes to the buffer, or as much of that as has arrived.
bool Connection::receive(lua_State* L, std::optional<int64_t> size) {
  drained_ = -1;
  if (!pushMethod(L, "receive")) lua::raise(L, "the connection cannot receive");
  if (size) lua_pushinteger(L, *size);
  lua_call(L, size ? 2 : 1, 3);

  const bool whole = lua_isstring(L, -3);
  if (const int bytes = whole ? -3 : -1; lua_isstring(L, bytes)) buf_ += lua::checkText(L, bytes);
  reason_ = whole ? "" : lua_isstring(L, -2) ? lua::checkText(L, -2) : "error";
  lua_pop(L, 3);
  return whole;
}

std::string withPayload(std::string_view status, std::string_view payload) {
  return fmt::format("{} {}\n{}", status, payload.size(), payload);
}

}  // namespace vexa::debugger
