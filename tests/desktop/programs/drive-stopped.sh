#!/usr/bin/env bash
# Without a data folder, vexa-drive leaves no temporary folder behind, whether its input ends or a signal
# stops it, idle or in a long command; stopped, it ends as the signal says.
source "$(dirname "$0")/common.sh"
export TMPDIR=$work/tmp
mkdir tmp

printf 'screen\nscreen' | "$drive" >answers 2>log || fail "status $?: $(<log)"
(($(wc -l <answers) == 2)) || fail "$(<answers)"
[[ -z $(ls -A tmp) ]] || fail "at the end of the input, left behind: $(ls -A tmp)"

# Stops vexa-drive by a signal once it has answered `screen` and been given COMMAND, if any, and checks that it
# ends within 2 seconds as the signal says, leaving no folder.
stop() {
  local signal=$1 command=${2-}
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
  if [[ -n $command ]]; then
    echo "$command" >&"$commands"
    sleep 1
  fi

  kill -"$signal" "$pid"
  status=0
  for _ in {1..40}; do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  kill -0 "$pid" 2>/dev/null && fail "SIG$signal did not stop '$command'"
  wait "$pid" || status=$?
  [[ -z $command ]] || read -r -t 1 answer <&"$answers" || fail "'$command' was not answered"
  exec {commands}>&- {answers}<&-
  ((status == 128 + $(kill -l "$signal"))) || fail "SIG$signal: status $status: $(<log)"
  [[ -z $(ls -A tmp) ]] || fail "after SIG$signal, left behind: $(ls -A tmp)"
  [[ -z $command || $answer == '{"ok":false,"error":"monkey: stopped by a signal"}' ]] || fail "$answer"
}

for signal in INT TERM; do
  stop $signal
  # Some five minutes of random use, stopped at its next step.
  stop $signal "monkey 7 100000"
done
