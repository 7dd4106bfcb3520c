#!/usr/bin/env bash
# On a full disk a save leaves the stored file as it was, says so in a line that names it, and the app goes on
# with what it holds; the next start with room has the file as it was, and the next save writes it. On a disk
# that may only be read, the app stops with a line that names what it cannot write. The disks are small file
# systems in memory, in a mount namespace of the test's own.
set -euo pipefail

if [[ ${3-} != inside ]]; then
  probe=$(mktemp -d)
  for namespace in --mount '--mount --map-root-user'; do
    # shellcheck disable=SC2086
    if unshare $namespace mount -t tmpfs tmpfs "$probe" 2>/dev/null; then
      rmdir "$probe"
      exec unshare $namespace "$0" "$1" "$2" inside
    fi
  done
  rmdir "$probe"
  echo "skipped: no file system may be mounted here"
  exit 77
fi

source "$(dirname "$0")/../desktop/programs/common.sh"
trap 'kill $(jobs -p) 2>/dev/null || true; umount -R "$work/data" 2>/dev/null || true; rm -rf "$work"' EXIT

# The world has room of its own, so that only the files beside it meet the full disk.
mkdir data
mount -t tmpfs -o size=1m tmpfs data
mkdir data/server
mount -t tmpfs -o size=64m tmpfs data/server
data=$(realpath data)
printf '%s\n' 'signin 10001 local' 'open setting/NotificationPage.lua' | "$drive" --data data >/dev/null 2>&1
cp data/session.json session.before
cp data/preferences.json preferences.before

mkfifo in out
"$drive" --data data <in >out 2>full.log &
app=$!
exec 3>in 4<out
ask() {
  echo "$1" >&3
  read -r answer <&4
  [[ $answer == '{"ok":true'* ]] || fail "$1: $answer, $(<full.log)"
}
ask 'open setting/NotificationPage.lua'
head -c 2m /dev/zero >data/filler 2>/dev/null || true
ask 'signin 10002 local'
# The switch of likes, which the page keeps in a preference.
ask 'tap 324,237'
ask 'pref notification_page_setting_cache_k'
[[ $answer == *'feedLike\":0'* ]] || fail "the change was not kept in the run: $answer"
exec 3>&- 4<&-
wait $app || fail "$(<full.log)"

for name in session preferences; do
  cmp -s $name.before data/$name.json || fail "$name.json was changed on the full disk"
  grep -qx "$data/$name.json cannot be written (No space left on device); it keeps what it held, and this run goes on with the change" full.log ||
    fail "no line for $name.json: $(<full.log)"
done
[[ $(cd data && echo *) == 'files filler lock preferences.json server session.json' ]] || fail "$(ls data)"

# With room again: the session of before, and the next save is written.
rm data/filler
printf '%s\n' start 'tap 我的' 'see 林小满' | "$drive" --data data >answers 2>log || fail "$(<answers) $(<log)"
echo 'signin 10002 local' | "$drive" --data data >/dev/null 2>log || fail "$(<log)"
[[ $(<data/session.json) == *'userId\":\"10002'* ]] || fail "$(<data/session.json)"

# A start after a clean exit on a full disk, where the shared index beside the world needs room.
head -c 64m /dev/zero >data/server/filler 2>/dev/null || true
status=0
"$drive" --data data </dev/null >/dev/null 2>start.log || status=$?
((status == 2)) || fail "status $status at a start on a full disk: $(<start.log)"
grep -q "^vexa-drive: $data/server/world.sqlite cannot be opened: the disk is full, and $data/server needs room" start.log ||
  fail "$(<start.log)"
rm data/server/filler
printf '%s\n' start 'tap 我的' 'see 苏念' | "$drive" --data data >answers 2>log || fail "$(<answers) $(<log)"

# A disk that may only be read.
mount -o remount,ro data/server
mount -o remount,ro data
status=0
"$drive" --data data </dev/null >/dev/null 2>ro.log || status=$?
((status == 2)) || fail "status $status on a read-only disk: $(<ro.log)"
[[ $(grep -v XDG_RUNTIME ro.log) == "vexa-drive: $data/server/world.sqlite may not be written (Read-only file system)" ]] ||
  fail "$(<ro.log)"
