#!/usr/bin/env bash
# Without a data folder, vexa-drive leaves no temporary folder behind, whether its input ends or a signal
# stops it; stopped, it ends as the signal says.
source "$(dirname "$0")/common.sh"
export TMPDIR=$work/tmp
mkdir tmp

printf 'screen\nscreen' | "$drive" >answers 2>log || fail "status $?: $(<log)"
(($(wc -l <answers) == 2)) || fail "$(<answers)"
[[ -z $(ls -A tmp) ]] || fail "at the end of the input, left behind: $(ls -A tmp)"

for signal in INT TERM; do
  rm -f commands answers && mkfifo commands answers
  # In a job of its own, so that the shell does not have it ignore SIGINT.
  set -m
  "$drive" <commands >answers 2>log &
  pid=$!
  set +m
  exec {commands}>commands {answers}<answers
  echo screen >&"$commands"
  read -r -t 60 answer <&"$answers" || fail "no answer"
  [[ -n $(ls -A tmp) ]] || fail "no temporary folder while running"

  kill -"$signal" "$pid"
  status=0
  wait "$pid" || status=$?
  exec {commands}>&- {answers}<&-
  ((status == 128 + $(kill -l "$signal"))) || fail "SIG$signal: status $status: $(<log)"
  [[ -z $(ls -A tmp) ]] || fail "after SIG$signal, left behind: $(ls -A tmp)"
done
