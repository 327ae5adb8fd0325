#!/usr/bin/env bash
# Breaks saves on purpose for SECONDS seconds (default 5) and checks what they leave.
#   tools/fault_save.sh [SECONDS]
# Each round saves one of two contents through build/save_driver (files/file_replace.h),
# into a file that is replaced by rename or into one with two names that is written in
# place, while strace makes one system call of the save fail (write, fsync, rename,
# truncate, open, unlink, flock) or kills the writer (SIGKILL) as it enters one, or the
# writer is killed after a random moment. After every round the file holds its content from
# before the round or the new one entirely, or, after a kill, its backup "<name>~" holds the
# content from before; and at most one temporary is left (the last save's, killed or with a
# failed removal), since every save first removes those of the saves before it. Exits
# non-zero at the first round that breaks this, with what it found.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-5}"
source tools/setup.sh
kaznel_install_packages
kaznel_build save_driver >/dev/null
driver="$(pwd)/build/save_driver"

# Memory is the faster place when there is one: far more rounds fit in the time.
scratch_root="${TMPDIR:-/tmp}"
[ -d /dev/shm ] && [ -w /dev/shm ] && scratch_root=/dev/shm
work="$(mktemp -d "${scratch_root}/kaznel-fault-XXXXXX")"
trap 'rm -rf "$work"' EXIT

# Two contents of different lengths, so that a missing truncation shows as well.
head -c 300000 /dev/zero | tr '\0' a >"$work/a"
head -c 200000 /dev/zero | tr '\0' b >"$work/b"
mkdir "$work/rename" "$work/in_place"
cp "$work/a" "$work/rename/lesson.usd"
cp "$work/a" "$work/in_place/lesson.usd"
ln "$work/in_place/lesson.usd" "$work/in_place/second_name.usd"

errors=(ENOSPC EIO EDQUOT)
# System calls of a save, each with a count that a save reaches: the backup is copied in
# 64 KiB writes, the file written in place after the second fsync, and the first openat
# calls load the libraries.
points=(pwrite64:1 pwrite64:2 pwrite64:5 pwrite64:6 fsync:1 fsync:2 fsync:3 renameat:1
  renameat:2 ftruncate:1 unlinkat:1 unlinkat:2 flock:1 flock:2 openat:6 openat:7 openat:8)
rounds=0 kills=0 faults=0 halves=0

fail() {
  echo "FAULT SAVE FAILED in round ${rounds} (${how}): $*" >&2
  ls -la "$folder" >&2
  exit 1
}

temporaries() { find "$1" -maxdepth 1 -name '.kaznel-*.tmp' | wc -l; }

# One save of $content into $target under strace, which does to it what "$1" says
# (error=... or signal=KILL, as inject= takes it) at call "$3" of the system call "$2".
save_under_strace() {
  { strace -f -qq -o /dev/null -e inject="$2:$1:when=$3" "$driver" "$target" <"$content" \
      >/dev/null 2>&1 || true; } 2>/dev/null
}

# Kills the writer (SIGKILL) as it enters one of its system calls, chosen at random, or
# after a random moment.
killed_save() {
  if [ $((RANDOM % 3)) -gt 0 ]; then
    local point="${points[RANDOM % ${#points[@]}]}"
    how="killed entering ${point%:*} call ${point#*:}"
    save_under_strace signal=KILL "${point%:*}" "${point#*:}"
  else
    how="killed after a random moment"
    { timeout -s KILL "0.0$((RANDOM % 100))" "$driver" "$target" <"$content" \
        >/dev/null 2>&1 || true; } 2>/dev/null
  fi
}

failing_save() {
  local point="${points[RANDOM % ${#points[@]}]}" error="${errors[RANDOM % ${#errors[@]}]}"
  how="${point%:*} fails with ${error} at call ${point#*:}"
  save_under_strace "error=${error}" "${point%:*}" "${point#*:}"
}

# Checks what the round left in $folder.
check_round() {
  # The file: old or new content, or (after a kill only) a backup of the old one.
  if ! cmp -s "$target" "$work/before" && ! cmp -s "$target" "$content"; then
    [[ "$how" == killed* ]] || fail "the file holds neither the old nor the new content"
    cmp -s "$target~" "$work/before" || fail "a half-written file without the old content beside it"
    halves=$((halves + 1))
  fi
  if [ "$folder" = "$work/in_place" ]; then
    [ "$target" -ef "$folder/second_name.usd" ] || fail "the file lost its second name"
  fi
  # Each save removes those of the saves before it: only the last can have left one.
  local left
  left="$(temporaries "$folder")"
  [ "$left" -le 1 ] || fail "${left} temporaries left behind"
}

start_round() {
  rounds=$((rounds + 1))
  folder="$1"
  target="$folder/lesson.usd"
  if cmp -s "$target" "$work/a"; then content="$work/b"; else content="$work/a"; fi
  cp "$target" "$work/before"
}

# First the case that matters most, for certain: the writer dies after writing the shorter
# content over the longer one in place and before cutting the file to its length.
start_round "$work/in_place"
how="killed entering ftruncate call 1"
save_under_strace signal=KILL ftruncate 1
kills=1
check_round
[ "$halves" -eq 1 ] || fail "the writer was not stopped half-way"

end=$((SECONDS + seconds))
while [ "$SECONDS" -lt "$end" ]; do
  if [ $((RANDOM % 2)) -eq 0 ]; then start_round "$work/rename"; else start_round "$work/in_place"; fi
  if [ $((RANDOM % 3)) -gt 0 ]; then
    kills=$((kills + 1))
    killed_save
  else
    faults=$((faults + 1))
    failing_save
  fi
  check_round
done
echo "fault_save: ${rounds} rounds (${kills} killed, ${halves} of them half-way through a write" \
  "in place; ${faults} with a failing call), all safe"
