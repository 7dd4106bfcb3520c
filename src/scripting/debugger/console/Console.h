#pragma once

#include <lua.hpp>

namespace vexa::debugger::operations {

// handle(command, connection, options): the IDE's end of the protocol. It sends what the user's command
// stands for, reads the replies and prints messages. It returns the file and line of a stop, an expression's
// first value and the list of all, or the stack; a failure returns nil, nil and the error.
int handle(lua_State* L);

}  // namespace vexa::debugger::operations
