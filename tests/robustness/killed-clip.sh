#!/usr/bin/env bash
# Killed while a talking avatar's clip is made, the app takes ffmpeg with it, and its next start clears away
# what was half made.
set -euo pipefail
drive=$1
work=$(mktemp -d)
encoder= faults=
trap '[[ -z $encoder ]] || kill -KILL "$encoder" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work"

fail() {
  echo "$1"
  cat log
  exit 1
}
unfinished() { find data/server/clips -name '*.frames' -o -name '*.part'; }

coproc app { exec "$drive" --data data 2>log; }
pid=$app_PID
echo localapi >&"${app[1]}"
read -r -t 60 answer <&"${app[0]}" || fail "no answer to localapi"
[[ $answer =~ \"base\":\"http://127.0.0.1:([0-9]+)\" ]] && port=${BASH_REMATCH[1]}
[[ $answer =~ \"X-Vexa-Key\":\"([0-9a-f]+)\" ]] && key=${BASH_REMATCH[1]}

# The recorder's sample is a talking avatar, whose clip is made when it is first asked for.
exec {request}<>"/dev/tcp/127.0.0.1/$port"
printf 'GET /clips/avatar_sample.mp4 HTTP/1.1\r\nHost: 127.0.0.1:%s\r\nX-Vexa-Key: %s\r\n\r\n' "$port" "$key" >&$request
for ((tries = 0; tries < 6000; tries++)); do
  encoder=$(pgrep -P "$pid" -x ffmpeg) && break
  sleep 0.01
done
[[ -n $encoder ]] || fail "no ffmpeg was started"
# Held, it stands for an encoding that takes longer than the wait below.
kill -STOP "$encoder" || fail "ffmpeg ended before it could be held"
kill -KILL "$pid"
wait "$pid" 2>/dev/null || true
exec {request}>&-

sleep 2
state=$(ps -o stat= -p "$encoder" || true)
[[ -z $state || $state == Z* ]] && encoder= || faults+="ffmpeg is still there 2 s after the app was killed. "
[[ -n $(unfinished) ]] || fail "the killed app left nothing half made to clear"

echo start | "$drive" --data data >answers 2>log || fail "the next start failed: $(<answers)"
[[ -z $(unfinished) ]] || faults+="Half made, after the next start: $(unfinished | xargs)."
[[ -z $faults ]] || fail "$faults"
