#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "scripting/debugger/Agent.h"

namespace vexa::debugger::console {

// A status line from the agent.
struct Reply {
  explicit Reply(std::string line);

  // What follows these first words, such as "203 Paused"; nothing when the line begins otherwise.
  std::optional<std::string_view> after(std::string_view words) const;
  bool is(std::string_view words) const { return after(words).has_value(); }

  std::string line;
  std::optional<int64_t> size;  // The line's final number.
};

// One call of `handle`: its connection, where its messages go, and its results. The functions that return an
// int have pushed that many results.
class Exchange {
 public:
  explicit Exchange(lua_State* L);

  void send(std::string_view line, std::string_view payload = "");
  std::optional<Reply> receive();
  // Sends the line and tells whether the reply is a plain "200 OK".
  bool confirmed(std::string_view line);
  // The bytes that the reply announced, or as many as came.
  std::string payloadOf(const Reply& reply);
  // If the reply is a "204 Output", prints its text and gives that to the stream's handler.
  bool takeOutput(const Reply& reply);
  const std::string& reason() const { return connection_.reason(); }

  void say(std::string_view message);
  // Says the values on top of the stack and pops them.
  void sayValues(int count);
  bool hasOptions() const;
  // Empty when the options carry none.
  lua::Reference handler() const;

  int position(std::string_view file, Line line);
  int failure(std::string_view error);
  // Says the message, which is the error too unless that is given.
  int report(std::string_view message, std::optional<std::string_view> error = std::nullopt);
  int invalid();

  lua_State* const L;
  Agent& agent;

 private:
  Connection connection_;
};

}  // namespace vexa::debugger::console
