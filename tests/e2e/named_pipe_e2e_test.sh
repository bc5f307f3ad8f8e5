#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vocabulary kit developers
# SPDX-License-Identifier: GPL-3.0-or-later

# End-to-end test of the programs meeting a named pipe where a file of theirs belongs (the word
# table, alias.dat, read.me, the pictures), in real windows under Xvfb: nobody writes the pipe,
# so a program that opened it to read would wait for ever before its window showed. Each
# program shows its error box within 5 s instead, and after the box its window comes up and the
# program goes on.
# Usage: named_pipe_e2e_test.sh VOCEDIT VOCSTRIP VOCBLINK VOCTOOL WORDS.TSV READ.ME SHAPES_DIR
source "$(dirname "$0")/harness.sh"
vocedit=$1 vocstrip=$2 vocblink=$3 voctool=$4 words=$5 readme=$6 shapes=$7
e2e_begin
e2e_program_directory "$voctool" "$words" "$readme" "$shapes"

# box_of PID TITLE: a visible window of PID other than the one titled TITLE: its error box.
box_of() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
    [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$2" ] && continue
    echo "$id"
    return 0
  done
  echo "visible windows: $(e2e_window_titles)"
  return 1
}

# with_pipes CASE PROGRAM TITLE FILE...: the FILEs of $E2E_WORK made named pipes while PROGRAM
# runs; its box comes up within 5 s, and once it is dismissed its window titled TITLE does too.
with_pipes() {
  local case=$1 program=$2 title=$3 file box
  shift 3
  for file in "$@"; do
    mv "$E2E_WORK/$file" "$E2E_WORK/$file.kept"
    mkfifo "$E2E_WORK/$file"
  done
  e2e_start "$E2E_WORK/run" "$program"
  box=$(e2e_wait_for 5 "$case: an error box" box_of "$E2E_PID" "$title")
  e2e_key "$box" Return
  e2e_window "$title" 5 >/dev/null
  e2e_alive "$E2E_PID" || e2e_fail "$case: the program ended"
  kill "$E2E_PID"
  wait "$E2E_PID" 2>/dev/null || true
  for file in "$@"; do
    rm "$E2E_WORK/$file"
    mv "$E2E_WORK/$file.kept" "$E2E_WORK/$file"
  done
}

pictures=()
for picture in "$E2E_WORK"/run/shapes/*.jpg; do
  pictures+=("run/shapes/$(basename "$picture")")
done
for program in "$vocedit:Vocedit -- обучающая база" "$vocstrip:Vocstrip" "$vocblink:Vocblink"; do
  path=${program%%:*} title=${program#*:}
  name=$(basename "$path")
  for file in base/enru.db run/alias.dat run/read.me; do
    with_pipes "$name with $file" "$path" "$title" "$file"
  done
done
with_pipes "vocstrip with its pictures" "$vocstrip" Vocstrip "${pictures[@]}"
echo "named pipe e2e: passed"
