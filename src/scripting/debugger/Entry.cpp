#include "scripting/debugger/Entry.h"

#include <fmt/format.h>

#include "scripting/debugger/Access.h"
#include "scripting/debugger/CommandLoop.h"
#include "scripting/debugger/Output.h"

namespace vexa::debugger {
namespace {

// Where the operations that take an address keep things on their stack.
constexpr int kHost = 1;
constexpr int kPort = 2;
constexpr int kSocket = 3;

constexpr lua_Integer kLastPort = 65535;
// The socket library would take a port beyond the last for another.
constexpr const char* kInvalidPort = "invalid port";

void pushRefusal(lua_State* L) {
  lua_pushnil(L);
  lua_pushstring(L, kInvalidPort);
}

// Each of these pushes two values: a result, or nil and the error.
void makeSocket(lua_State* L, const Agent& agent) {
  agent.socket.push(L);
  lua_getfield(L, -1, "tcp");
  lua_remove(L, -2);
  lua_call(L, 0, 2);
}

void callSocket(lua_State* L, const char* method, bool withAddress = false) {
  lua_getfield(L, kSocket, method);
  lua_pushvalue(L, kSocket);
  if (withAddress) {
    lua_pushvalue(L, kHost);
    luaL_tolstring(L, kPort, nullptr);
  }
  lua_call(L, withAddress ? 3 : 1, 2);
}

// A reply is often followed at once by the report of a stop, which must not wait for an acknowledgement.
void sendWithoutDelay(lua_State* L, int socket) {
  if (!lua::pushMethod(L, socket, "setoption")) return;
  lua_pushliteral(L, "tcp-nodelay");
  lua_pushboolean(L, true);
  lua_call(L, 3, 0);
}

void printFailure(lua_State* L, int error) {
  lua::printLine(L,
                 fmt::format("Could not connect to {}:{}: {}", lua::toText(L, kHost), lua::toText(L, kPort),
                             lua_isnil(L, error) ? "unknown error" : lua::toText(L, error)));
}

// Prints labels, each followed by a value of the stack.
void printLabelled(lua_State* L, std::initializer_list<std::pair<const char*, int>> values) {
  luaL_checkstack(L, LUA_MINSTACK, nullptr);
  for (const auto& [label, index] : values) {
    lua_pushstring(L, label);
    lua_pushvalue(L, index);
  }
  lua::printValues(L, 2 * static_cast<int>(values.size()));
}

void defaultToSetting(lua_State* L, const Agent& agent, int argument, const char* setting) {
  if (!lua_isnil(L, argument)) return;
  agent.pushField(L, setting);
  lua_replace(L, argument);
}

void rememberOrRecall(lua_State* L, int argument, lua::Reference& last) {
  if (!lua_isnil(L, argument)) last = {L, argument};
  last.push(L);
  lua_replace(L, argument);
}

// Pushes the accepted connection, or nil and the error.
void acceptPeer(lua_State* L, bool portExists) {
  portExists ? callSocket(L, "bind", true) : pushRefusal(L);
  lua::printLine(L, "ZARPDebug bind result: " + lua::toText(L, -2));
  // An unbound socket would listen on a random port of every interface.
  if (!lua_toboolean(L, -2)) return;

  callSocket(L, "listen");
  callSocket(L, "accept");
  const int error = lua_gettop(L);
  printLabelled(L, {{"ZARPDebug listen and accept a connect client: ", error - 1},
                    {"..... host: ", kHost},
                    {" port: ", kPort},
                    {" .... err: ", error}});
}

// The scripts stop at the next line they run.
int arm(lua_State* L, Agent& agent) {
  replaceTraceback(L, agent);
  agent.setDebugged(L, true);
  agent.first_run = true;
  agent.lookAtNextLine();
  lua_pushboolean(L, true);
  return 1;
}

int pushStatus(lua_State* L, const char* status) {
  lua_pushstring(L, status);
  return 1;
}

}  // namespace

bool acceptsPort(lua_State* L, int index) {
  const lua::StackGuard guard(L);
  index = lua_absindex(L, index);
  int number = index;
  if (lua_type(L, index) != LUA_TNUMBER) {
    // The socket is given the port's text, and reads it only up to a zero byte.
    const char* text = luaL_tolstring(L, index, nullptr);
    lua_replace(L, index);
    if (!lua_stringtonumber(L, text)) return true;
    number = lua_gettop(L);
  }
  int isWhole = 0;
  const lua_Integer port = lua_tointegerx(L, number, &isWhole);
  if (!isWhole || port < 0 || port > kLastPort) return false;
  lua_pushinteger(L, port);
  lua_replace(L, index);
  return true;
}

bool connectSession(lua_State* L, Agent& agent) {
  lua_settop(L, kPort);
  rememberOrRecall(L, kHost, agent.lasthost);
  rememberOrRecall(L, kPort, agent.lastport);
  if (lua_isnil(L, kHost)) {
    lua_pushliteral(L, "localhost");
    lua_replace(L, kHost);
  }
  defaultToSetting(L, agent, kPort, "port");
  if (!acceptsPort(L, kPort)) {
    pushRefusal(L);
    printFailure(L, kSocket + 1);
    return false;
  }

  agent.pushField(L, "connect");
  lua_pushvalue(L, kHost);
  lua_pushvalue(L, kPort);
  lua_call(L, 2, 2);
  if (!lua_toboolean(L, kSocket)) {
    printFailure(L, kSocket + 1);
    return false;
  }
  agent.beginSession(L, kSocket);
  return true;
}

int operations::connect(lua_State* L) {
  const Agent& agent = agentOf(L);
  lua_settop(L, kPort);
  if (!acceptsPort(L, kPort)) {
    pushRefusal(L);
    return 2;
  }
  makeSocket(L, agent);
  if (!lua_toboolean(L, kSocket)) return 2;

  Connection connection(L, kSocket);
  connection.setTimeout(L, agent.numberField(L, "connecttimeout"));
  callSocket(L, "connect", true);
  connection.setTimeout(L, std::nullopt);
  if (!lua_toboolean(L, -2)) {
    connection.close(L);
    return 2;
  }
  sendWithoutDelay(L, kSocket);
  if (lua::pushMethod(L, kSocket, "asyncpoll")) lua_call(L, 1, 0);
  lua_settop(L, kSocket);
  return 1;
}

int operations::start(lua_State* L) {
  Agent& agent = agentOf(L);
  return !agent.inSession() && connectSession(L, agent) ? arm(L, agent) : 0;
}

int operations::listen(lua_State* L) {
  Agent& agent = agentOf(L);
  const InDebugger inside(agent);
  lua_settop(L, kPort);
  defaultToSetting(L, agent, kHost, "listenhost");
  defaultToSetting(L, agent, kPort, "port");
  const bool portExists = acceptsPort(L, kPort);
  makeSocket(L, agent);
  if (!lua_toboolean(L, kSocket)) {
    lua::printLine(L, "ZARPDebug create socket error: " + lua::toText(L, -1));
    return 0;
  }

  agent.socket.push(L);
  lua_pushstring(L, luaL_typename(L, kSocket));
  printLabelled(L, {{"ZARPDebug listen.....socket: ", lua_gettop(L) - 1},
                    {" sock: ", kSocket},
                    {" type:", lua_gettop(L)},
                    {" host: ", kHost},
                    {" port: ", kPort}});
  if (lua_getfield(L, kSocket, "bind") == LUA_TNIL) {
    lua::printLine(L, "ZARPDebug listen .... the bind function of sock is nil");
    return 0;
  }

  acceptPeer(L, portExists);
  const int peer = lua_gettop(L) - 1;
  Connection(L, kSocket).close(L);
  if (!lua_toboolean(L, peer)) {
    printFailure(L, peer + 1);
    return 0;
  }
  sendWithoutDelay(L, peer);
  agent.beginSession(L, peer);
  return arm(L, agent);
}

int operations::handle_socket_command_message(lua_State* L) {
  Agent& agent = agentOf(L);
  if (!agent.inSession()) return pushStatus(L, "dead");
  if (agent.in_debugger) return pushStatus(L, "running");

  auto outcome = Outcome::Done;  // Stays so when the loop fails.
  attempt(L, [&] {
    const InDebugger inside(agent);
    // The protected call may have run a finalizer that ended the session.
    if (const auto loop = agent.debugger_loop) outcome = loop->serve(L);
  });
  agent.lookAtNextLine();
  agent.conclude(L, outcome);
  return pushStatus(L, agent.inSession() ? "suspended" : "dead");
}

int operations::output(lua_State* L) {
  Agent& agent = agentOf(L);
  const InDebugger inside(agent);
  const auto server = agent.server;
  return server ? server->sendAndPush(L, outputMessage(lua::checkText(L, 1), lua::checkText(L, 2))) : 0;
}

int operations::finish(lua_State* L) {
  Agent& agent = agentOf(L);
  const InDebugger inside(agent);
  if (const auto server = agent.server) server->send(L, "EOF \n");
  return 0;
}

int operations::done(lua_State* L) {
  agentOf(L).done(L);
  return 0;
}

}  // namespace vexa::debugger
