#!/usr/bin/env bash
# Both programs explain their flags, and answer a bad one with one line and status 2.
source "$(dirname "$0")/common.sh"

# refuses PROGRAM WHAT-THE-LINE-NAMES FLAG...
refuses() {
  local status=0
  QT_QPA_PLATFORM=offscreen "$1" "${@:3}" </dev/null >out 2>err || status=$?
  [[ $status == 2 && ! -s out && $(wc -l <err) == 1 && $(<err) == *"$2"* ]] || fail "$1 ${*:3}: $status, $(<err)"
}

echo '{"apiBaseURL": "http://localhost"}' >unknown.json
echo '{"pageHost": 7}' >kind.json
echo '{"pageHost":' >broken.json
for program in "$vexa" "$drive"; do
  [[ $("$program" --help) == *--device*--data*--settings* ]] || fail "$program --help"
  refuses "$program" --colour --colour
  refuses "$program" nokia --device nokia
  refuses "$program" missing.json --settings missing.json
  refuses "$program" apiBaseURL --settings unknown.json
  refuses "$program" pageHost --settings kind.json
  refuses "$program" broken.json --settings broken.json
  refuses "$program" kind.json --data kind.json
done
