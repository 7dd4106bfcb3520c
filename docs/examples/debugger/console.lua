-- A debugger console: waits for an agent, then carries out the commands typed on standard input.
local socket = require "socket"
local torvix = require "torvix"

io.stdout:setvbuf("line")
local port = torvix.port
if arg[1] then
  port = math.tointeger(tonumber(arg[1]))
  if not port or port < 0 or port > 65535 then error("invalid port: " .. arg[1], 0) end
end
local server = assert(socket.bind("127.0.0.1", port))
print("Waiting on port " .. select(2, server:getsockname()))
local agent = assert(server:accept())

-- The console prints its messages, but some failures it only reports.
local said
local options = {verbose = function(...) said = true; print(...) end}
for command in io.lines() do
  print("> " .. command)
  said = false
  local _, _, failure = torvix.handle(command, agent, options)
  if type(failure) == "string" and not said then print(failure) end
end
