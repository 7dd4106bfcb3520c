#!/usr/bin/env bash
# Replays the session of docs/debugger.md with the console and the agent in two processes. The argument is
# the path of vexa-script.
set -euo pipefail
program=$1
session=$(sed -n '/^```console$/,/^```$/{/^```/!p}' ../../debugger.md)
[[ -n $session ]]

exec {console}< <(exec "$program" console.lua 0 < <(sed -n 's/^> //p' <<<"$session"))
console_id=$!
trap 'kill $console_id 2>/dev/null || true' EXIT
read -r -u "$console" greeting

TORVIX_PORT=${greeting##* } "$program" <(echo 'assert(require("torvix").loop())')
diff -u <(echo "$session") - <&"$console"
trap - EXIT
