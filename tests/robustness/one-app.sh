#!/usr/bin/env bash
# While an app runs, its data folder is its own: a second vexa or vexa-drive on it stops at once, touching
# nothing, and the first goes on. A killed app leaves no hold behind.
source "$(dirname "$0")/../desktop/programs/common.sh"
contents() { find data -printf '%p %s %T@\n' | sort; }

mkfifo in out
"$drive" --data data <in >out 2>first.log &
first=$!
exec 3>in 4<out
# Answered, so the first app holds the folder.
echo 'signin 10001 local' >&3
read -r answer <&4
before=$(contents)

for program in "$drive" "$vexa"; do
  status=0
  QT_QPA_PLATFORM=offscreen "$program" --data data </dev/null >/dev/null 2>second.log || status=$?
  ((status == 2)) || fail "$program: status $status, $(<second.log)"
  [[ $(wc -l <second.log) == 1 && $(<second.log) == *": $(realpath data) is in use by another Vexa app" ]] ||
    fail "$(<second.log)"
done
[[ $(contents) == "$before" ]] || fail "the second app touched the folder"

echo 'start' >&3
read -r answer <&4
[[ $answer == '{"ok":true}' ]] || fail "the first app answered $answer, $(<first.log)"

kill -KILL $first
wait $first 2>/dev/null || true
exec 3>&- 4<&-
printf '%s\n' start 'open setting/SettingPage.lua' 'see 林小满' | "$drive" --data data >answers 2>log || fail "$(<answers)"

# Two started together on a damaged world: one sets it aside and makes a new one, which the other leaves be.
mkdir -p race/server
head -c 65536 /dev/urandom >race/server/world.sqlite
for i in 1 2; do
  { echo 'signin 10001 local' | "$drive" --data race >/dev/null 2>race$i.log && echo 0 || echo $?; } >race$i.status &
done
wait
for i in 1 2; do
  [[ $(<race$i.status) == [02] ]] || fail "status $(<race$i.status), $(<race$i.log)"
done
[[ $(cd race/server && echo world.sqlite*) == 'world.sqlite world.sqlite.corrupt world.sqlite.state' ]] || fail "$(ls race/server)"
printf '%s\n' start 'open setting/SettingPage.lua' 'see 林小满' | "$drive" --data race >answers 2>log || fail "$(<answers)"

# Two data folders whose worlds are one file, as a hard link makes: the second app stops with a line, and
# the first goes on writing. Once it has ended, an app on either stops with a line, as one killed under one
# name would leave a journal there to undo what is written under the other.
"$drive" --data data <in >out 2>first.log &
first=$!
exec 3>in 4<out
echo 'signin 10001 local' >&3
read -r answer <&4
mkdir -p linked/server
ln data/server/world.sqlite linked/server/world.sqlite
status=0
echo 'signin 10001 local' | "$drive" --data linked >/dev/null 2>second.log || status=$?
((status == 2)) || fail "status $status, $(<second.log)"
[[ $(<second.log) == *": $(realpath linked)/server/world.sqlite is in use by another app"* ]] || fail "$(<second.log)"
echo 'start' >&3
read -r answer <&4
[[ $answer == '{"ok":true}' ]] || fail "the first app answered $answer, $(<first.log)"
exec 3>&- 4<&-
wait $first
for name in data linked; do
  status=0
  echo 'signin 10001 local' | "$drive" --data $name >/dev/null 2>second.log || status=$?
  ((status == 2)) || fail "status $status, $(<second.log)"
  [[ $(<second.log) == *": $(realpath $name)/server/world.sqlite is one file under 2 names (hard links)"*"; copy it, and move the copy over it, so that each folder has a world of its own" ]] ||
    fail "$(<second.log)"
done
# As the line says.
cp linked/server/world.sqlite copy && mv copy linked/server/world.sqlite
for name in data linked; do
  echo 'signin 10001 local' | "$drive" --data $name >answers 2>second.log || fail "$name: $(<second.log)"
done
