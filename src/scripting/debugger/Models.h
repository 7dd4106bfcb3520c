#pragma once

#include <string_view>

#include "scripting/debugger/Agent.h"

// Declarative breakpoints: commands that run, without a stop, on a range of lines of a file. They are kept
// in the module's `commandmodels`, and the names they assigned in its `commandmodel_var_names`.
namespace vexa::debugger {

// Adds the models of the table at `index`, file key by file key, and forgets the noted names.
void installModels(lua_State* L, const Agent& agent, int index);

// Runs the models of this line in the innermost script function. One that fails is passed over.
void runModels(lua_State* L, const Agent& agent, std::string_view file, Line line);

// Adds "NAME_global" entries to the first frame of the stack capture at `stack`: one for each global that a
// model assigned or that holds a text, a number or a host object.
void zarp_append_global_values(lua_State* L, const Agent& agent, int stack);

}  // namespace vexa::debugger
