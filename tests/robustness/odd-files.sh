#!/usr/bin/env bash
# A stored file that is no file of the app's (a pipe, an endless device, one far too large) neither holds the
# start up nor fills the memory: the app starts on its defaults with a line that says which file and why, and
# leaves it as it is.
source "$(dirname "$0")/../desktop/programs/common.sh"

declare -A make=(
  [pipe]='mkfifo $file'
  [device]='ln -s /dev/zero $file'
  [large]='truncate -s 1G $file'
)
declare -A says=([pipe]='a pipe, not a file' [device]='a device, not a file' [large]='larger than 4 MB')
declare -A stays=(
  [pipe]='[[ -p $file ]]'
  [device]='[[ $(readlink $file) == /dev/zero ]]'
  [large]='[[ $(stat -c %s $file) == 1073741824 ]]'
)

for name in preferences.json session.json; do
  for kind in pipe device large; do
    rm -rf data
    echo 'signin 10001 local' | "$drive" --data data >/dev/null 2>&1
    file=$(realpath data)/$name
    rm -f "$file"
    eval "${make[$kind]}"

    # Each of these would write the file.
    printf '%s\n' start 'signin 10001 local' 'open setting/NotificationPage.lua' |
      timeout -s KILL 60 "$drive" --data data >answers 2>log || fail "$name, $kind: $(<answers) $(<log)"
    grep -qxF "$file cannot be read (${says[$kind]}); it is left as it is, and this run keeps to the defaults" log ||
      fail "$name, $kind: $(<log)"
    eval "${stays[$kind]}" || fail "$name, $kind: $(ls -l "$file")"
  done
done

# A world that is a link to a disk that is not mounted, whose mount point is there: each program stops with a
# line that names the link, and makes no world in its place.
rm -rf data disk
echo 'signin 10001 local' | "$drive" --data data >/dev/null 2>&1
mkdir disk
ln -sf "$work/disk/world.sqlite" data/server/world.sqlite
for program in "$drive" "$vexa"; do
  status=0
  QT_QPA_PLATFORM=offscreen "$program" --data data </dev/null >/dev/null 2>log || status=$?
  ((status == 2)) || fail "$program: status $status on a link to a missing disk, $(<log)"
  grep -q "^$(basename "$program"): $(realpath data)/server/world.sqlite is a link to $work/disk/world.sqlite, which is not there" log ||
    fail "$program: $(<log)"
  [[ -z $(ls -A disk) ]] || fail "$program made $(ls -A disk)"
done

# What a killed app left half saved of its own files goes at the next start, whatever process id it bears, the
# app's own as well (as the first process of a container, it has the same one in every run); files of other
# names that look like drafts stay, in each folder that the app clears.
rm -rf data
echo 'signin 10001 local' | "$drive" --data data >/dev/null 2>&1
mkdir -p data/server/uploads
id=0123456789abcdef0123456789abcdef
declare -A own=([data]=preferences.json [data/files/media]=$id.jpg [data/server/uploads]=$id.sound)
folders=(data data/files/media data/server/uploads)
for folder in "${folders[@]}"; do
  for name in notes.2024-01.new photo.1-2.new "${own[$folder]}.4194304-3.new" "${own[$folder]}.1-0.new"; do
    echo half >"$folder/$name"
  done
done
first=()
unshare --pid --fork true 2>/dev/null && first=(unshare --pid --fork)
echo start | "${first[@]}" "$drive" --data data >/dev/null 2>log || fail "$(<log)"
for folder in "${folders[@]}"; do
  expected='notes.2024-01.new photo.1-2.new'
  ((${#first[@]})) || expected+=" ${own[$folder]}.1-0.new"
  [[ $(cd $folder && echo *.new) == "$expected" ]] || fail "$folder: $(ls $folder)"
done
