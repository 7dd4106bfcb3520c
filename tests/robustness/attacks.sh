#!/usr/bin/env bash
# What a local program can try on the local API of a running app, each against what the API must keep: clients
# of a many-ranged page that read nothing, and many of them; a crowd of silent connections beside a keyed one;
# a body that inflates a thousandfold ("bomb"); bodies at a byte every 4 s; chunks framed loosely; bursts of
# silent connections around the app's new one; a new connection when all that an app may keep are in hand;
# bodies that an app has no memory for ("hungry"); answers read slowly or after a half-close ("tails");
# heads that the protocol refuses; senders of heads of thousands of fields ("heads"); a form of 300,000 parts;
# 16 clips still to be made.
# It prints what it saw. Each attack gets an app of its own, so that ctest can run them side by side.
#
#   attacks.sh VEXA-DRIVE VEXA-ATTACK NAME
set -euo pipefail
drive=$1 attack=$2 name=$3
work=$(mktemp -d)
trap 'exec {commands}>&- {answers}<&- 2>/dev/null; rm -rf "$work"' EXIT
cd "$work"

fail() {
  echo "$1"
  cat log
  exit 1
}
# The crowd's side of its connections.
ulimit -n "$(ulimit -Hn)" 2>/dev/null || ulimit -n 4096
# An app that may keep only 16 connections.
[[ $name == capped ]] && ulimit -n 64
# An app with less memory than its bodies take. The address sanitizer ends an app whose memory runs out,
# rather than throwing, so that it cannot show this.
if [[ $name == hungry ]]; then
  if ldd "$drive" | grep libasan >/dev/null; then
    echo "skipped: under the address sanitizer, running out of memory ends the app"
    trap 'rm -rf "$work"' EXIT
    exit 77
  fi
  memory=700000
fi

coproc app {
  [[ -n ${memory-} ]] && ulimit -v "$memory"
  exec "$drive" 2>>log
}
pid=$app_PID
exec {commands}>&"${app[1]}" {answers}<&"${app[0]}" {app[1]}>&-
echo localapi >&"$commands"
read -r -t 60 answer <&"$answers" || fail "no answer to localapi"
[[ $answer =~ \"base\":\"(http://127.0.0.1:([0-9]+))\" ]] && base=${BASH_REMATCH[1]} port=${BASH_REMATCH[2]}
[[ $answer =~ \"X-Vexa-Key\":\"([0-9a-f]+)\" ]] && key=${BASH_REMATCH[1]}

failed=0
if [[ $name == bomb ]]; then
  # A megabyte that inflates to a gigabyte.
  resident() { awk '/VmRSS/ { print int($2 / 1024) }' "/proc/$pid/status"; }
  head -c 1G /dev/zero | gzip -9 >bomb.gz
  before=$(resident)
  status=$(curl -s -o /dev/null -w '%{http_code}' -H "X-Vexa-Key: $key" -H 'Content-Type: application/json' \
    -H 'Content-Encoding: gzip' --data-binary @bomb.gz "$base/vexa/user/profile/info")
  grown=$(($(resident) - before))
  echo "a body of $(($(stat -c %s bomb.gz) >> 10)) KB that inflates to 1 GB: $status, and the app grew $grown MB"
  [[ $status != 200 ]] && ((grown < 100)) || failed=1
else
  "$attack" "$name" "$port" "$key" || failed=1
fi

# The app goes on.
echo 'signin 10001 local' >&"$commands"
read -r -t 60 answer <&"$answers" || fail "no answer after the attacks"
[[ $answer == '{"ok":true'* ]] || fail "after the attacks: $answer"
((failed == 0)) || fail "the local API did not keep what it must"
