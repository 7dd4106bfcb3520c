#!/usr/bin/env bash
# play keeps what it did not write in its folder, and ends a failure with the step that failed.
set -euo pipefail
play=$(dirname "$(realpath "$0")")/play drive=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

mkdir shots && echo mine >shots/holiday.png
printf '%s\n' start 'shot welcome.png' >first.journey
printf '%s\n' start 'shot again.png' >second.journey
"$play" "$drive" first.journey shots >log || { cat log; exit 1; }
"$play" "$drive" second.journey shots >log || { cat log; exit 1; }
grep -qx mine shots/holiday.png 2>/dev/null || { echo "play deleted a picture that it had not written"; exit 1; }
[[ -f shots/again.png && ! -e shots/welcome.png ]] || { echo "play left its own earlier picture"; exit 1; }

# An app that gives its answer and ends at once.
printf '%s\n' '#!/bin/sh' 'read -r line' 'echo "{\"ok\":false,\"error\":\"the reason\"}"' 'exit 3' >ends
chmod +x ends

# app | the journey's lines | the number of the failed one | what the last line of output says after it
failures=(
  "$drive|start;tap 没有这一项|2|{\"ok\":false,\"error\":\"tap: \\\"没有这一项\\\" is not on the screen\"} (see $work/shots/failure.png)"
  "$drive|start;screen;# has \"Nowhere\"|3|\"Nowhere\" is not in {\"ok\":true,"
  "./ends|start|1|{\"ok\":false,\"error\":\"the reason\"}"
)
for failure in "${failures[@]}"; do
  IFS='|' read -r app lines number says <<<"$failure"
  tr ';' '\n' <<<"$lines" >failing.journey
  if "$play" "$app" failing.journey shots >log 2>&1; then
    echo "play passed a failing journey: $lines"
    exit 1
  fi
  [[ $(tail -n 1 log) == "$work/failing.journey:$number: $says"* ]] || {
    cat log
    echo "the last line of play's output is not the failed step of: $lines"
    exit 1
  }
done
