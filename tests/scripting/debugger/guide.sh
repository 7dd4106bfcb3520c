#!/usr/bin/env bash
# Replays the session of docs/debugger.md with the console and the agent in two processes, and shows the
# console's answer to what a user may get wrong. The argument is the path of vexa-script.
set -euo pipefail
program=$1

# replay COMMANDS: what the console prints after its greeting, with an agent that runs what it loads.
replay() {
  local console console_id greeting
  exec {console}< <(exec "$program" console.lua 0 <<<"$1")
  console_id=$!
  trap "kill $console_id 2>/dev/null || true" EXIT
  read -r -u "$console" greeting
  TORVIX_PORT=${greeting##* } "$program" <(echo 'assert(require("torvix").loop())')
  cat <&"$console"
  trap - EXIT
}

session=$(sed -n '/^```console$/,/^```$/{/^```/!p}' ../../debugger.md)
[[ -n $session ]]
diff -u <(echo "$session") <(replay "$(sed -n 's/^> //p' <<<"$session")")

diff -u <(printf '> load missing.lua\nCannot open file missing.lua\n') <(replay 'load missing.lua')

# A port beyond the last is refused, not taken for another.
refusal=$(timeout 10 "$program" console.lua 65537 2>&1 </dev/null) && exit 1
[[ $refusal == *"invalid port: 65537"* ]]
