#pragma once

#include "scripting/debugger/Agent.h"

// The operations of the module that open, serve and end a session.
namespace vexa::debugger {

// Writes the port as the whole number that it is, when it is a number or its text reads as one up to the
// first zero byte, where the socket stops reading; false when it is no whole number from 0 to 65535. Any
// other value becomes its text, made once, which is what the socket is given.
bool acceptsPort(lua_State* L, int index);

// Connects through the module's `connect` to the host and port that are the running operation's arguments,
// or else to those named last, and begins a session. Prints why when it cannot.
bool connectSession(lua_State* L, Agent& agent);

namespace operations {

int connect(lua_State* L);
int start(lua_State* L);
int listen(lua_State* L);
int handle_socket_command_message(lua_State* L);
int output(lua_State* L);
int finish(lua_State* L);
int done(lua_State* L);

}  // namespace operations
}  // namespace vexa::debugger
