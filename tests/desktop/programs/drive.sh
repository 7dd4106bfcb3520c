#!/usr/bin/env bash
# vexa-drive answers every command with one line, goes on after a failure, and keeps secrets out of its log.
source "$(dirname "$0")/common.sh"

mkdir data
echo '{"broken' >data/preferences.json
status=0
"$drive" --device android --data data >answers 2>log <<'END' || status=$?
# Neither a comment nor a blank line is answered.

screen
fly
tap nothing
drag 1,2
type text
signin 10001 s3cret-session
open nosuch/NoSuchPage.lua
open login/ModifySignPage.lua?gotoType=1
type 你好
type  世界
see 你好 世界
erase
notsee 你好
pref unset
heard
event PING {"n": 1}
heard
shot shots/screen.png
END

expected=(
  '{"ok":true,"pages":[],"loading":false,"items":[]}'
  '{"ok":false,"error":"fly: no such command"}'
  '{"ok":false,"error":"tap: \"nothing\" is not on the screen"}'
  '{"ok":false,"error":"drag: expected X,Y"}'
  '{"ok":false,"error":"type: no field has the focus"}'
  '{"ok":true}'
  '{"ok":false,"error":"open: no page nosuch/NoSuchPage.lua"}'
  '{"ok":true}' '{"ok":true}' '{"ok":true}' '{"ok":true}' '{"ok":true}' '{"ok":true}'
  '{"ok":true,"value":null}'
  'ModifySignPage.lua'
  '{"ok":true}'
  '"event_msg":{"n":1}}}],"analytics":[],"gotos":[]}'
  '{"ok":true}'
)
mapfile -t answers <answers
((${#answers[@]} == ${#expected[@]})) || fail "$(<answers)"
for i in "${!expected[@]}"; do
  [[ ${answers[i]} == *"${expected[i]}"* ]] || fail "answer $i is ${answers[i]}"
done
((status == 1)) || fail "status $status"
[[ $(<log) == *preferences.json.corrupt* && $(<log) != *s3cret* ]] || fail "$(<log)"
# 720 and 1560, as the PNG's header spells them.
[[ $(od -An -tx1 -j16 -N8 shots/screen.png) == ' 00 00 02 d0 00 00 06 18' ]] || fail "the size of the screenshot"
