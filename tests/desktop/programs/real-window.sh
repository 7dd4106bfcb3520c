#!/usr/bin/env bash
# The real window under Xvfb: it opens, plays a clip, takes clicks and typing, does nothing at all while still,
# and quits.
source "$(dirname "$0")/common.sh"

# eventually COMMAND...
eventually() {
  for _ in {1..600}; do
    "$@" && return
    sleep 0.1
  done
  fail "$* never held; $(cat log)"
}

pixels() { cksum <Xvfb_screen0; }
differs_from() { [[ $(pixels) != "$1" ]]; }
shows() { [[ $(pixels) == "$1" ]]; }

# No thread has painted or computed if all sleep and none has even woken.
threads() { grep -hs '^State\|ctxt_switches' "/proc/$app"/task/*/status; }
is_still() {
  local before
  before=$(threads) && sleep 1 && [[ $(threads) == "$before" && $before != *running* ]]
}

# click TARGET: once the window is still, on the place where a vexa-drive that got the same clicks finds it.
rehearsal=$'signin 10001 local\nstart\n'
click() {
  local place=$1'[^"]*","x":([0-9]+)[^"]*"y":([0-9]+)'
  [[ $("$drive" <<<"${rehearsal}screen" 2>/dev/null) =~ $place ]] || fail "$1 is not on the screen"
  rehearsal+="tap $1"$'\nwait 10\n'
  local x=$((BASH_REMATCH[1] + 5)) y=$((BASH_REMATCH[2] + 5))
  eventually is_still
  xdotool mousemove --window "$window" $x $y click 1
}

# Clicks again each time: the post goes out only once its picture has been stylised.
publishes() { xdotool click 1 && grep -qar "$1" data/server; }

echo 'signin 10001 local' | "$drive" --data data >/dev/null
Xvfb -displayfd 3 -screen 0 800x900x24 -nocursor -noreset -fbdir . 3>display 2>/dev/null &
eventually test -s display
export DISPLAY=:$(<display) QT_QPA_PLATFORM=xcb

# Under the sanitizers: Qt never frees some of what it takes from these two.
printf 'leak:%s\n' libdbus libavutil >leaks

# The welcome page's clip plays, and the media backend probes for no hardware decoder: on a machine without
# one, each probe prints lines of its own.
plays() {
  local before
  for _ in 1 2 3; do before=$(pixels) && sleep 0.3 && differs_from "$before" || return; done
}
LSAN_OPTIONS=suppressions=$work/leaks "$vexa" --data welcome 2>log &
app=$!
timeout 60 xdotool search --sync --onlyvisible --name '^Vexa$' >/dev/null
eventually plays
kill -TERM $app
wait $app || fail "exit status $?; $(<log)"
! grep -E 'AVHWDeviceContext|CUDA|VDPAU' log || fail "the media backend probed for hardware decoders"

LSAN_OPTIONS=suppressions=$work/leaks "$vexa" --data data 2>log &
app=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Vexa$')
[[ $(xdotool getwindowgeometry "$window") == *375x812* ]] || fail "the window's size"
xdotool windowfocus --sync "$window"

eventually is_still
first=$(pixels)
click 消息
eventually differs_from "$first"
click 发现
eventually shows "$first"

click 发布
click 从相册选择
click photo/3.jpg
click 可以添加描述
xdotool type 'Typed at a deskk'
xdotool key BackSpace exclam
click 发动态
eventually publishes 'Typed at a desk!'

xdotool key ctrl+q
wait "$app" || fail "exit status $?; $(<log)"
