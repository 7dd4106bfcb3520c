#!/usr/bin/env bash
# What the app says it has stored outlasts a power cut: a save syncs its folder after the rename that gives the
# new file its name, and a comment or an upload is answered only once what it wrote is synced. Seen in the
# system calls of the real vexa-drive.
source "$(dirname "$0")/../desktop/programs/common.sh"

# A container may let no process trace another; there this cannot be seen.
if ! strace -qq -o /dev/null true 2>/dev/null; then
  echo "no process may be traced here"
  exit 77
fi

ffmpeg -loglevel error -f lavfi -i color=c=teal:s=64x64 -frames:v 1 picture.jpg
mkfifo in out
# The leak check of a sanitized build cannot run under a tracer.
ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 \
  strace -f -y -qq -s 4096 -o trace -e trace=fsync,fdatasync,rename,renameat,renameat2,recvmsg,recvfrom,sendmsg,sendto \
  "$drive" --data data <in >out 2>log &
app=$!
exec 3>in 4<out
ask() {
  echo "$1" >&3
  read -r answer <&4
  [[ $answer == '{"ok":true'* ]] || fail "$1: $answer, $(<log)"
}
ask 'signin 10001 local'
ask localapi
[[ $answer =~ \"base\":\"([^\"]+)\".*\"X-Vexa-Key\":\"([^\"]+)\" ]]
base=${BASH_REMATCH[1]} key=${BASH_REMATCH[2]}
post() { curl -sS -H "X-Vexa-Key: $key" ${session:+-H "Authorization: Bearer $session"} "${@:2}" "$base/vexa/$1"; }
signedIn=$(post user/login/phoneSms -d '{"phoneNumber": "13800000001", "smsCode": "123456"}')
[[ $signedIn =~ \"sessionId\":\"([^\"]+)\" ]] || fail "$signedIn"
session=${BASH_REMATCH[1]}
for n in 1 2 3; do
  answer=$(post feed/comment/publish -d "{\"postId\": 20199, \"content\": \"durable-$n\"}")
  [[ $answer == *'"ec":0'*durable-$n* ]] || fail "$answer"
done
answer=$(post upload/avatarImage -F file=@picture.jpg)
[[ $answer =~ \"filename\":\"([0-9a-f]+)\" ]] || fail "$answer"
upload=${BASH_REMATCH[1]}
exec 3>&- 4<&-
wait $app || fail "$(<log)"

# The file that each rename gives its name to, then whether the next sync of that thread is of its folder.
data=$(realpath data)
for file in "$data/session.json" "$data/server/uploads/$upload.jpg"; do
  awk -v file="$file" -v folder="${file%/*}" '
    index($0, "rename(") && index($0, "\"" file "\")") { thread = $1; next }
    thread && $1 == thread && /fsync|fdatasync/ { synced = index($0, "<" folder ">)") > 0; exit }
    END { exit !synced }' trace || fail "$file: its folder was not synced after its rename: $(grep -F "$file" trace)"
done

# Between the request of each comment and its answer, the world's journal is synced.
for n in 1 2 3; do
  awk -v text="durable-$n" '
    /recv(msg|from)\(/ && index($0, text) { asked = 1; next }
    asked && /(fsync|fdatasync)\(.*world\.sqlite-wal>\)/ { synced = 1 }
    asked && /send(msg|to)\(/ && index($0, text) { exit }
    END { exit !synced }' trace || fail "comment $n was answered before it was synced"
done
