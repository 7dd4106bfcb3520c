#!/usr/bin/env bash
# The command line of vexa-script, whose path is the argument.
set -u
program=$1
script=$(mktemp)
trap 'rm -f "$script"' EXIT

# expect STATUS PATTERN SOURCE ARGUMENT...
expect() {
  local status=$1 pattern=$2 output
  echo "$3" >"$script"
  output=$("$program" "${@:4}" 2>&1)
  [[ $? == "$status" && $output == $pattern ]] && return
  echo "vexa-script ${@:4}: expected status $status and $pattern, got: $output"
  exit 1
}

expect 0 "--plain $script a --b" 'io.write(table.concat({arg[-1], arg[0], arg[1], (select(2, ...))}, " "))' \
  --plain "$script" a --b
expect 0 function 'print(type(require("socket").tcp))' "$script"
expect 0 'XVECTOR2(x=1, y=1)' 'print(XVECTOR2(1))' "$script"
expect 0 nil 'print(XVECTOR2 or string.split)' --plain "$script"
expect 1 '*:1: boom*stack traceback:*' 'error("boom")' "$script"
expect 1 '*cannot open*' '' "$script.missing"
expect 2 'Usage:*' '' --plain
expect 2 'Usage:*' '' --unknown "$script"
