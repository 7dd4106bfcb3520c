#!/usr/bin/env bash
# The script in the local API's documentation runs as written, against a server that is alive.
source "$(dirname "$0")/common.sh"
doc=$(dirname "$0")/../../../docs/local-api.md
export TMPDIR=$work/tmp
mkdir -p tmp build
ln -s "$(dirname "$drive")" build/bin

# The indented block that begins with the coproc.
awk '/^    coproc drive/ { on = 1 } on && !/^    / { exit } on { print substr($0, 5) }' "$doc" >example.sh
[[ -s example.sh ]] || fail "no example in $doc"
source example.sh >out 2>log
wait "$drive_PID" || true

mapfile -t lines <out
((${#lines[@]} == 2)) || fail "$(<out) $(<log)"
[[ ${lines[0]} == '{"ok":true,"base":"http://127.0.0.1:'* ]] || fail "${lines[0]}"
[[ ${lines[1]} == '{"ec":0,"errcode":0,'* ]] || fail "${lines[1]}"
[[ -z $(ls -A tmp) ]] || fail "left behind: $(ls -A tmp)"
