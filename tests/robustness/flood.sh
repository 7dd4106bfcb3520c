#!/usr/bin/env bash
# A crowd of silent connections to the local API, within a tight limit of address space or of open files,
# leaves the app alive and answering within a second, and is sent away within ten.
#
#   flood.sh VEXA-DRIVE [sanitized]
set -euo pipefail
drive=$1 sanitized=${2-}
work=$(mktemp -d)
trap 'exec {commands}>&- {answers}<&- 2>/dev/null; rm -rf "$work"' EXIT
cd "$work"

now() { echo $((${EPOCHREALTIME/[.,]/} / 1000)); }
fail() {
  echo "$1"
  cat log
  exit 1
}

# The limit of open files is raised as far as this shell may, to hold the crowd's side.
ulimit -n "$(ulimit -Hn)" 2>/dev/null || ulimit -n 4096
# The address space that AddressSanitizer reserves is far beyond any such limit.
floods=("-n 1024:1000")
[[ -n $sanitized ]] || floods=("-v 4000000:500" "${floods[@]}")

for flood in "${floods[@]}"; do
  limit=${flood%:*} count=${flood#*:}
  coproc app {
    ulimit $limit
    exec "$drive" 2>>log
  }
  pid=$app_PID
  exec {commands}>&"${app[1]}" {answers}<&"${app[0]}" {app[1]}>&-
  ask() {
    echo "$1" >&"$commands"
    read -r -t 60 answer <&"$answers" || fail "ulimit $limit: no answer to $1"
    [[ $answer == '{"ok":true'* ]] || fail "ulimit $limit: $1: $answer"
  }

  ask localapi
  [[ $answer =~ \"base\":\"http://127.0.0.1:([0-9]+)\" ]] && port=${BASH_REMATCH[1]}
  [[ $answer =~ \"X-Vexa-Key\":\"([0-9a-f]+)\" ]] && key=${BASH_REMATCH[1]}
  ask 'signin 10001 local'

  # Some begin a request and never end its head.
  crowd=()
  for ((i = 0; i < count; i++)); do
    exec {connection}<>"/dev/tcp/127.0.0.1/$port" || fail "ulimit $limit: connection $i failed"
    ((i % 10)) || printf 'POST /vexa/user/profile/info HTTP/1.1\r\nHost: 127.0.0.1:%s\r\n' "$port" >&$connection
    crowd+=("$connection")
  done
  opened=$(now)

  # A request from outside the app, with what it needs.
  exec {request}<>"/dev/tcp/127.0.0.1/$port"
  printf 'POST /vexa/user/profile/info HTTP/1.1\r\nHost: 127.0.0.1:%s\r\nX-Vexa-Key: %s\r\nContent-Length: 2\r\n\r\n{}' \
    "$port" "$key" >&$request
  read -r -t 10 status <&$request || fail "ulimit $limit: no answer with $count silent connections"
  answered=$(($(now) - opened))
  exec {request}>&-
  [[ $status == "HTTP/1.1 200"* ]] || fail "ulimit $limit: $status"
  ((answered < 1000)) || fail "ulimit $limit: the answer took $answered ms"

  # The app's own pages, with their pictures.
  ask 'open setting/SettingPage.lua'
  ask 'see 林小满'

  # Reading gives up at the deadline (above 128), or finds the end (1), after a 408 where a head had begun.
  for connection in "${crowd[@]}"; do
    read=0 answer=
    while ((read == 0)); do
      left=$((10000 - ($(now) - opened)))
      ((left > 0)) || fail "ulimit $limit: silent connections are still open after 10 s"
      read -r -t "$((left / 1000)).$(printf %03d $((left % 1000)))" -u "$connection" line || read=$?
      answer+=${line-}
    done
    ((read == 1)) || fail "ulimit $limit: a silent connection is still open after 10 s"
    [[ -z $answer || $answer == "HTTP/1.1 408 "* ]] || fail "ulimit $limit: a silent connection got $answer"
    exec {connection}>&-
  done
  echo "ulimit $limit: $count silent connections; an answer in $answered ms; all closed after $(($(now) - opened)) ms"

  ask screen
  exec {commands}>&- {answers}<&-
  wait "$pid" || fail "ulimit $limit: vexa-drive ended with status $?"
done
