// vexa-script: runs a Lua file.

#include <cstdio>
#include <span>
#include <string_view>

#include "scripting/debugger/Module.h"
#include "scripting/effect_scripting/EffectState.h"
#include "scripting/lua/Call.h"
#include "scripting/lua/State.h"

namespace vexa {
namespace {

constexpr int kScriptFailed = 1;
constexpr int kBadUsage = 2;
constexpr const char* kUsage =
    "Usage: vexa-script [--plain] FILE [ARG...]\n"
    "Runs a Lua file in the effects engine's script state; with --plain, in a stock Lua state.\n";

// The whole command line, and where the script's name stands in it.
struct Command {
  std::span<char*> words;
  int file;
};

// The script's name is `arg[0]`; its arguments follow, and the words before it count down from -1.
void setArg(lua_State* L, const Command& command) {
  lua_newtable(L);
  // With `--plain a.lua x`, `file` is 2, so the keys run from -2 for the program and -1 for
  // `--plain` to 0 for `a.lua` and 1 for `x`.
  int key = -command.file;
  for (const char* word : command.words) {
    lua_pushstring(L, word);
    lua_rawseti(L, -2, key++);
  }
  lua_setglobal(L, "arg");
}

lua::Error runFile(lua_State* L, const Command& command) {
  // A loaded chunk stays on the stack, where the call expects it: below its arguments.
  if (luaL_loadfile(L, command.words[command.file]) != LUA_OK) return lua_tostring(L, -1);

  const auto arguments = command.words.subspan(command.file + 1);
  const int count = static_cast<int>(arguments.size());
  // Lua assures only LUA_MINSTACK free slots at first, so a long command line needs room made
  // before the pushes.
  if (!lua_checkstack(L, count + LUA_MINSTACK)) return "too many arguments";
  for (const char* argument : arguments) lua_pushstring(L, argument);
  return lua::protectedCall(L, count, 0);
}

int runScript(lua_State* L, const Command& command) {
  debugger::preloadTorvix(L);
  setArg(L, command);
  const auto error = runFile(L, command);
  if (!error) return 0;
  std::fprintf(stderr, "vexa-script: %s\n", error->c_str());
  return kScriptFailed;
}

}  // namespace
}  // namespace vexa

int main(int argc, char** argv) {
  using namespace vexa;
  const std::string_view first = argc > 1 ? argv[1] : "";
  if (first == "--help") {
    std::fputs(kUsage, stdout);
    return 0;
  }

  const bool plain = first == "--plain";
  const Command command{{argv, argv + argc}, plain ? 2 : 1};
  // The count is checked first, as `argv[argc]` is null. A leading dash is refused, so an unknown
  // option or `--plain --help` gets the usage text and status 2.
  if (command.file >= argc || argv[command.file][0] == '-') {
    std::fputs(kUsage, stderr);
    return kBadUsage;
  }
  // The temporary state lives until `runScript` has returned, so the error is printed and the exit
  // status known before it closes.
  return plain ? runScript(lua::State(), command) : runScript(effects::EffectState(), command);
}
