-- A debugger console: waits for an agent, then carries out the commands typed on standard input.
local socket = require "socket"
local torvix = require "torvix"

io.stdout:setvbuf("line")
local server = assert(socket.bind("127.0.0.1", tonumber(arg[1]) or torvix.port))
print("Waiting on port " .. select(2, server:getsockname()))
local agent = assert(server:accept())

for command in io.lines() do
  print("> " .. command)
  torvix.handle(command, agent)
end
