#!/usr/bin/env bash
# A standard error that cannot be written (a full disk, a closed stream, a pipe whose reader has gone)
# changes nothing that the app does: each start, a quiet one and one that has a line to say, ends as with a
# writable standard error, with the same answers and nothing of the world's journal left behind.
source "$(dirname "$0")/../desktop/programs/common.sh"

commands=$'start\ntap 我的\nsee 林小满'
# A pipe in place of preferences.json has the start say so.
prepare() {
  rm -rf data
  echo 'signin 10001 local' | "$drive" --data data >/dev/null 2>&1
  [[ $1 == quiet ]] || { rm -f data/preferences.json && mkfifo data/preferences.json; }
}

# run PROGRAM STDERR: the status, the answers and the files that the run leaves.
run() {
  local status=0
  case $1 in
    drive) eval '"$drive" --data data <<<"$commands" >answers' "$2" || status=$? ;;
    vexa)
      eval 'QT_QPA_PLATFORM=offscreen "$vexa" --data data </dev/null >/dev/null' "$2 &"
      local app=$! waited=0
      # Up once its world is open; then it is asked to quit.
      while [[ ! -e data/server/world.sqlite-wal ]] && kill -0 $app 2>/dev/null && ((waited++ < 300)); do
        sleep 0.1
      done
      sleep 1
      kill -TERM $app 2>/dev/null || true
      wait $app || status=$?
      : >answers
      ;;
  esac
  echo "status $status; $(<answers); $(cd data && find . -not -name '*.new' | sort | tr '\n' ' ')"
}

for program in drive vexa; do
  for start in quiet saying; do
    prepare $start
    expected=$(run $program '2>err')
    [[ $start == quiet || -s err ]] || fail "$program, $start: nothing was said"
    for kind in '2>/dev/full' '2>&-' '2> >(exec true)'; do
      prepare $start
      seen=$(run $program "$kind")
      [[ $seen == "$expected" ]] || fail "$program, $start, $kind: $seen; with a writable standard error: $expected"
    done
  done
done
