#!/usr/bin/env bash
# Killed in the middle of writing, the app starts again with its session, its preferences and its world whole.
set -euo pipefail
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# Every round writes the session, a preference and the database.
writes() {
  while printf '%s\n' 'signin 10001 local' 'open setting/NotificationPage.lua' 'tap 320,260' 'back'; do :; done
}

echo 'signin 10001 local' | "$drive" --data data >/dev/null 2>&1
for answers in 1 4 7 10 13 18 23; do
  rm -f out && mkfifo out
  "$drive" --data data >out 2>/dev/null < <(writes 2>/dev/null) &
  pid=$!
  # The pipe stays open, so the app is busy with a later command when the signal comes.
  exec 3<out
  head -n $answers <&3 >/dev/null
  kill -KILL $pid
  wait $pid 2>/dev/null || true
  exec 3<&-

  printf '%s\n' start 'open setting/SettingPage.lua' 'see 林小满' | "$drive" --data data >log 2>&1 || { cat log; exit 1; }
  # Nothing set aside, and no new content left half-made beside its file.
  if ls data | grep -E 'corrupt|\.new$'; then exit 1; fi
done
