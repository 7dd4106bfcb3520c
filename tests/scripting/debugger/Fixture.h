#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "scripting/lua/State.h"

namespace vexa::debugger {

// A state with the agent loaded, and the IDE's end of a loopback connection in the same thread: a test sends
// the commands ahead, runs the script, and then reads what the agent said. Nothing depends on timing.
//
// Its Lua code sees `torvix`, `socket`, `ide` and `link` (the two ends), and `printed` (every printed line).
class Fixture : public testing::Test {
 protected:
  // In a stock state of its own, or in one that outlives it.
  explicit Fixture(lua_State* state = nullptr);

  // Runs a chunk that the agent never stops in; gives its results joined by tabs, or its error.
  std::string host(std::string_view source);
  // Runs the source as the file "main.lua".
  std::string script(std::string_view source);

  // Returns once the agent's end can read.
  void send(std::string_view commands);
  // Ends the session and gives everything the agent sent in it.
  std::string heard();
  // A whole session: start, the commands, the script. Its results are left in `result`.
  std::string debug(std::string_view source, std::string_view commands);

  const lua::State stock;
  lua_State* const L;
  std::string result;

 private:
  std::string run(std::string_view source, const char* chunkName);
};

// A status line with its byte count, and the payload.
std::string sized(std::string_view status, std::string_view payload);
// The reply to an EXEC whose results' texts are these list items.
std::string values(std::string_view items);

}  // namespace vexa::debugger
