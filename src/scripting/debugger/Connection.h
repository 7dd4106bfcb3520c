#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "scripting/lua/Reference.h"

namespace vexa::debugger {

// One end of the line protocol, over a LuaSocket connection or any object with its methods. What a read
// leaves unfinished, and what a peek took, is kept for the next read. Errors of the methods are raised.
class Connection {
 public:
  Connection(lua_State* L, int socket) : socket_(L, socket) {}

  // 0 does not wait; nothing waits without limit.
  void setTimeout(lua_State* L, std::optional<double> seconds);

  // The next line without its end; nothing when it is not whole yet or the connection is lost.
  std::optional<std::string> readLine(lua_State* L);
  // Reads in pieces until nothing is `missing`, appending to `bytes` unless that is null. False when it had
  // to give up before.
  bool readBytes(lua_State* L, int64_t& missing, std::string* bytes);
  // Takes one byte, if none is held yet and one has arrived.
  void peek(lua_State* L);
  // Whether a peek is known to find nothing. Far cheaper than the peek, as it calls no method.
  bool quiet() const;
  bool is_pending() const { return !buf_.empty(); }

  // Why the last read gave up: "timeout", "closed", ...
  const std::string& reason() const { return reason_; }
  bool lost() const { return !reason_.empty() && reason_ != "timeout"; }

  bool send(lua_State* L, std::string_view text);
  // Sends, pushes what the socket answers, and returns how many values that is.
  int sendAndPush(lua_State* L, std::string_view text);
  void close(lua_State* L);

 private:
  bool pushMethod(lua_State* L, const char* name);
  int descriptor(lua_State* L);
  bool receive(lua_State* L, std::optional<int64_t> size);

  lua::Reference socket_;
  int drained_ = -1;  // The descriptor of a LuaSocket connection, while the last read was a peek in vain.
  std::string buf_;
  std::string reason_;
};

// A status line that ends in the payload's size, and the payload.
std::string withPayload(std::string_view status, std::string_view payload);

}  // namespace vexa::debugger
