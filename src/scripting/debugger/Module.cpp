#include "scripting/debugger/Module.h"

#include <filesystem>

#include "scripting/debugger/Access.h"
#include "scripting/debugger/Agent.h"
#include "scripting/debugger/Controller.h"
#include "scripting/debugger/Coroutines.h"
#include "scripting/debugger/Entry.h"
#include "scripting/debugger/Serializer.h"
#include "scripting/debugger/console/Console.h"
#include "scripting/lua/State.h"

namespace vexa::debugger {
namespace {

constexpr const char* kName = "torvix";
constexpr const char* kVersion = "0.70";
constexpr int kDefaultPort = 8172;
constexpr const char* kLoopback = "127.0.0.1";
constexpr int kCheckcount = 200;
constexpr double kYieldTimeout = 0.02;
constexpr int kConnectTimeout = 2;

int setbreakpoint(lua_State* L) {
  Agent& agent = agentOf(L);
  agent.breakpoints.set_breakpoint(agent.files.breakpointFile(lua::checkText(L, 1)), luaL_checkinteger(L, 2));
  return 0;
}

int removebreakpoint(lua_State* L) {
  Agent& agent = agentOf(L);
  const auto file = agent.files.breakpointFile(lua::checkText(L, 1));
  agent.breakpoints.remove_breakpoint(file, luaL_checkinteger(L, 2));
  return 0;
}

int pause(lua_State* L) {
  Agent& agent = agentOf(L);
  agent.step_into = true;
  agent.lookAtNextLine();
  return 0;
}

int basedir(lua_State* L) {
  FileNames& files = agentOf(L).files;
  if (lua_toboolean(L, 1)) files.setBasedir(lua::checkText(L, 1));
  lua::pushText(L, files.basedir());
  return 1;
}

template <auto kForm>
int serialize(lua_State* L) {
  lua_settop(L, 2);
  lua::pushText(L, kForm(L, 1, SerializerOptions::read(L, 2)));
  return 1;
}

int loadstring(lua_State* L) {
  const auto text = lua::checkText(L, 1);
  if (luaL_loadbufferx(L, text.data(), text.size(), luaL_optstring(L, 2, text.data()), "t") == LUA_OK)
    return 1;
  lua_pushnil(L);
  lua_insert(L, -2);
  return 2;
}

constexpr luaL_Reg kOperations[] = {
    {"start", operations::start},
    {"listen", operations::listen},
    {"connect", operations::connect},
    {"finish", operations::finish},
    {"done", operations::done},
    {"output", operations::output},
    {"setbreakpoint", setbreakpoint},
    {"removebreakpoint", removebreakpoint},
    {"loop", operations::loop},
    {"scratchpad", operations::scratchpad},
    {"handle", operations::handle},
    {"on", operations::on},
    {"off", operations::off},
    {"coro", operations::coro},
    {"moai", operations::moai},
    {"pause", pause},
    {"basedir", basedir},
    {"line", serialize<line>},
    {"dump", serialize<dump>},
    {"loadstring", loadstring},
};

void pushRequired(lua_State* L, const char* name) {
  lua_getglobal(L, "require");
  lua_pushstring(L, name);
  lua_call(L, 1, 1);
}

// Empty when the state goes without the operating-system library, or without this function of it.
lua::Reference osFunction(lua_State* L, const char* name) {
  lua::Reference function;
  attempt(L, [&] {
    pushRequired(L, "os");
    lua_getfield(L, -1, name);
    function = lua::popReference(L);
  });
  return function;
}

std::optional<std::string> environmentVariable(lua_State* L, const char* name) {
  std::optional<std::string> value;
  attempt(L, [&] {
    osFunction(L, "getenv").push(L);
    lua_pushstring(L, name);
    lua_call(L, 1, 1);
    value = optionalText(L, -1);
  });
  return value;
}

bool fileSystemIgnoresCase(lua_State* L) {
  const auto system = environmentVariable(L, "OS").value_or("");
  const auto names = [&](const char* word) { return system.find(word) != std::string::npos; };
  if (environmentVariable(L, "WINDIR") || names("Windows") || names("windows")) return true;

  std::error_code ignored;
  const bool mac = environmentVariable(L, "DYLD_LIBRARY_PATH") || !std::filesystem::exists("/proc", ignored);
  return mac && std::filesystem::exists("/library", ignored);
}

void setDefaults(lua_State* L, const Agent& agent) {
  lua_pushstring(L, kName);
  agent.setField(L, "_NAME");
  lua_pushstring(L, kVersion);
  agent.setField(L, "_VERSION");
  const auto port = environmentVariable(L, "TORVIX_PORT");
  if (!port || !lua_stringtonumber(L, port->c_str())) {
    lua_pushinteger(L, kDefaultPort);
  } else if (!acceptsPort(L, -1)) {
    lua_pop(L, 1);
    lua_pushinteger(L, kDefaultPort);
  }
  agent.setField(L, "port");
  lua_pushstring(L, kLoopback);
  agent.setField(L, "listenhost");
  lua_pushinteger(L, kCheckcount);
  agent.setField(L, "checkcount");
  lua_pushnumber(L, kYieldTimeout);
  agent.setField(L, "yieldtimeout");
  lua_pushinteger(L, kConnectTimeout);
  agent.setField(L, "connecttimeout");
  lua_pushboolean(L, false);
  agent.setField(L, "shouldcontinuerun");
  if (const auto exit = osFunction(L, "exit")) {
    exit.push(L);
  } else {
    agent.pushField(L, "done");
  }
  agent.setField(L, "onexit");
}

int openTorvix(lua_State* L) {
  pushRequired(L, "socket");
  lua_newtable(L);
  const int module = lua_gettop(L);
  const Agent& agent = makeAgent(L, module, module - 1, fileSystemIgnoresCase(L));
  for (const auto& [name, function] : kOperations) {
    pushOperation(L, agent, function);
    agent.setField(L, name);
  }
  setDefaults(L, agent);

  lua_pushglobaltable(L);
  pushOperation(L, agent, operations::handle_socket_command_message);
  lua::setRawField(L, -2, "handle_socket_command_message");
  lua_settop(L, module);
  return 1;
}

}  // namespace

void preloadTorvix(lua_State* L) {
  lua::preload(L, kName, openTorvix);
}

}  // namespace vexa::debugger
