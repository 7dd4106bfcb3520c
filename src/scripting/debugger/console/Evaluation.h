#pragma once

#include <string_view>

#include "scripting/debugger/console/Exchange.h"

// The console's commands that send code or get values back. What comes back is read as data only.
namespace vexa::debugger::console {

int eval(Exchange& exchange, std::string_view expression);
int exec(Exchange& exchange, std::string_view statement);
int load(Exchange& exchange, std::string_view file);
int loadstring(Exchange& exchange, std::string_view arguments);
int reload(Exchange& exchange, std::string_view);
int stack(Exchange& exchange, std::string_view arguments);

// A local path as the agent names it.
std::string remoteName(const Exchange& exchange, std::string_view path);

}  // namespace vexa::debugger::console
