#pragma once

#include <string>
#include <string_view>

#include "scripting/debugger/Agent.h"

// What the scripts print, on its way to the IDE.
namespace vexa::debugger {

std::string outputMessage(std::string_view stream, std::string_view text);

// Replaces the global `print` by one that sends its values to the IDE; with `copy` it prints them as well.
void redirectPrint(lua_State* L, const Agent& agent, bool copy);
// Gives `print` its own function back.
void restorePrint(lua_State* L, const Agent& agent);
// The same, unless the scripts have put their own function there since.
void endRedirection(lua_State* L, const Agent& agent);

// Replaces `debug.traceback` by one that, while printing is redirected, prints its text and returns nothing.
void replaceTraceback(lua_State* L, const Agent& agent);

}  // namespace vexa::debugger
