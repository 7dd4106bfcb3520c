#!/usr/bin/env bash
# The real window under Xvfb: it opens, takes a click, does nothing at all while still, and quits cleanly.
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

# The main thread paints, so it has not if it never even woke.
wakings() { grep ctxt_switches "/proc/$app/status"; }
is_still() {
  local before
  before=$(wakings) && sleep 1 && [[ $(wakings) == "$before" ]]
}

# click TEXT: on the place where vexa-drive finds that text on the main frame.
click() {
  local place='"text":"'$1'","x":([0-9]+)[^"]*"y":([0-9]+)'
  [[ $main_frame =~ $place ]] || fail "no $1 on the main frame"
  xdotool mousemove --window "$window" $((BASH_REMATCH[1] + 5)) $((BASH_REMATCH[2] + 5)) click 1
}

main_frame=$(printf 'signin 10001 local\nstart\nscreen\n' | "$drive" --data data)
Xvfb -displayfd 3 -screen 0 800x900x24 -nocursor -fbdir . 3>display 2>/dev/null &
eventually test -s display
export DISPLAY=:$(<display) QT_QPA_PLATFORM=xcb

# Under the sanitizers: Qt never frees some of what it takes from these two.
printf 'leak:%s\n' libdbus libavutil >leaks
LSAN_OPTIONS=suppressions=$work/leaks "$vexa" --data data 2>log &
app=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Vexa$')
[[ $(xdotool getwindowgeometry "$window") == *375x812* ]] || fail "the window's size"
xdotool windowfocus --sync "$window"

eventually is_still
first=$(pixels)
click 消息
eventually differs_from "$first"
eventually is_still
click 发现
eventually shows "$first"

xdotool key ctrl+q
wait "$app" || fail "exit status $?; $(<log)"
