#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vocabulary kit developers
# SPDX-License-Identifier: GPL-3.0-or-later

# End-to-end test of the strips' learning mode in real windows (tests/e2e/harness.sh): with the
# mode on, the learner marks words known and not known in vocstrip and in vocblink with real
# clicks and keys, until five words are known, and the marks are in the learner's progress file;
# then both strips tick at once, and the words they show, read as a screen reader reads them
# (over the accessibility bus), are those five at most the share their boxes give them; with the
# mode off, the same clicks and keys mark nothing and vocblink's menu still opens.
# Usage: learning_e2e_test.sh VOCSTRIP VOCBLINK VOCTOOL WORDS.TSV READ.ME SHAPES_DIR
source "$(dirname "$0")/harness.sh"
vocstrip=$1 vocblink=$2 voctool=$3 words=$4 readme=$5 shapes=$6
here=$(dirname "$0")
# The system's Python, whose modules include the accessibility bus's (python3-gi).
python=/usr/bin/python3

e2e_begin
# A base of 20 words, each English word once: five known words then take a share of the ticks
# far below their unweighted one, and a label shows a new word at every tick.
head -n 20 "$words" >"$E2E_WORK/words.tsv"
e2e_program_directory "$voctool" "$E2E_WORK/words.tsv" "$readme" "$shapes"

# A session bus of our own with the accessibility bus beside it; the strips' Qt speaks to it.
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$E2E_WORK/bus" \
  >"$E2E_WORK/dbus.log" 2>&1 &
E2E_PIDS+=($!)
bus_ready() { [ -s "$E2E_WORK/bus" ] && head -n 1 "$E2E_WORK/bus"; }
DBUS_SESSION_BUS_ADDRESS=$(e2e_wait_for 20 "the session bus" bus_ready)
export DBUS_SESSION_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The session bus starts it (and it its registry) at the first question for its address.
a11y_up() {
  gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus --method org.a11y.Bus.GetAddress
}
e2e_wait_for 20 "the accessibility bus" a11y_up >/dev/null
run=$E2E_WORK/run
export XDG_CONFIG_HOME=$E2E_WORK/config XDG_DATA_HOME=$E2E_WORK/data
progress=$XDG_DATA_HOME/vocab/progress.db
"$voctool" settings learning/on on >/dev/null
# Both strips tick every second: the remembered interval of each.
"$voctool" settings strips/remember on >/dev/null
printf '[vocstrip]\ninterval=1000\n[vocblink]\ninterval=1000\n' >>"$XDG_CONFIG_HOME/vocab/vocab.ini"

# query SQL: one value from the progress file (0 before it exists).
query() {
  if [ -f "$progress" ]; then sqlite3 "$progress" "$1"; else echo 0; fi
}
marks() { query 'SELECT CAST(total(marks) AS INTEGER) FROM progress'; }
misses() { query 'SELECT CAST(total(misses) AS INTEGER) FROM progress'; }
known() { query 'SELECT count(*) FROM progress WHERE box >= 2'; }
more_than() { local n; n=$("$1"); [ "$n" -gt "$2" ] && echo "$n"; }

# mark WIN GESTURE...: makes the gesture and waits for the mark to reach the progress file.
mark() {
  local win=$1 before
  shift
  before=$(marks)
  "$@" "$win"
  e2e_wait_for 10 "a mark in the progress file after '$*'" more_than marks "$before" >/dev/null
}
left_click() { e2e_click "$1" "$click_x" "$click_y"; }
key_k() { e2e_key "$1" k; }
key_n() { e2e_key "$1" n; }
# pointer_on WIN: the pointer on WIN's place for a click (click_x, click_y).
pointer_on() {
  local x y w h
  read -r x y w h < <(e2e_client_geometry "$1")
  e2e_pointer_to $((x + click_x)) $((y + click_y))
}
with_shift() { pointer_on "$1"; xdotool keydown shift click 1 keyup shift; }
middle_click() { pointer_on "$1"; xdotool click 2; }
# known_until WIN N: presses K, a mark at a time, until N words are known (a tick a second
# brings the next word), within a minute.
known_until() {
  local deadline=$((SECONDS + 60))
  while [ "$(known)" -lt "$2" ]; do
    ((SECONDS < deadline)) || e2e_fail "only $(known) words known after a minute of K in $1"
    mark "$1" key_k
  done
}
# start_strip PROGRAM TITLE: the strip started in the run directory, its window found; sets
# strip and strip_pid.
start_strip() {
  e2e_start "$run" "$1"
  strip_pid=$E2E_PID
  strip=$(e2e_window "$2")
  e2e_sync_wm "$strip"
}

# vocstrip: a click on the picture area (below the 29-pixel bar) says known, Shift+click not
# known; then K (the click has given the keys to the pair).
start_strip "$vocstrip" Vocstrip
click_x=250 click_y=45
mark "$strip" left_click
mark "$strip" with_shift
[ "$(misses)" = 1 ] || e2e_fail "a Shift+click in vocstrip did not mark the pair not known"
known_until "$strip" 3
kill "$strip_pid"

# vocblink: a click on the strip says known, a middle click and N not known; then K.
start_strip "$vocblink" Vocblink
click_x=20 click_y=10
mark "$strip" middle_click
mark "$strip" key_n
[ "$(misses)" = 3 ] || e2e_fail "a middle click and N in vocblink did not mark the pair not known"
mark "$strip" left_click
known_until "$strip" 5
kill "$strip_pid"
echo "five words known: $(query "SELECT group_concat(word, ', ') FROM progress WHERE box >= 2")"

# Both strips at once, each at the shortest interval it keeps (vocstrip's is a whole number of
# seconds, vocblink's a number of milliseconds: a tenth of a second), while a reader on the
# accessibility bus writes down every word their labels show, until they have shown 200 words
# together, vocstrip at least 10 of them.
ticks=200
sed -i '/^\[vocblink\]$/,/^\[/ s/^interval=1000$/interval=100/' "$XDG_CONFIG_HOME/vocab/vocab.ini"
names=$E2E_WORK/names
"$python" "$here/atspi_names.py" >"$names" 2>"$E2E_WORK/atspi_names.log" &
reader_pid=$!
E2E_PIDS+=("$reader_pid")
listening() { head -n 1 "$names" | grep -x listening; }
e2e_wait_for 20 "the accessibility reader listening" listening >/dev/null
e2e_start_strips "$run" "$vocstrip" "$vocblink"
english=$E2E_WORK/english
cut -f 2 "$E2E_WORK/words.tsv" >"$english"
# drawn: "PID<TAB>WORD" for every English word a strip showed, in their order.
drawn() {
  awk -F '\t' -v a="$E2E_PICTURE_PID" -v b="$E2E_FLASH_PID" \
    'NR == FNR { word[$0] = 1; next } ($1 == a || $1 == b) && ($2 in word)' "$english" "$names"
}
enough() {
  local all picture
  all=$(drawn | wc -l) picture=$(drawn | grep -c "^$E2E_PICTURE_PID	" || true)
  if [ "$all" -lt "$ticks" ] || [ "$picture" -lt 10 ]; then
    echo "$all words, $picture of vocstrip"
    return 1
  fi
}
e2e_wait_for 90 "$ticks words of both strips, 10 of vocstrip, read over the accessibility bus" enough >/dev/null
kill "$E2E_PICTURE_PID" "$E2E_FLASH_PID" "$reader_pid"
query "SELECT word || char(9) || box FROM progress WHERE box >= 2" >"$E2E_WORK/known"
drawn | head -n "$ticks" | cut -f 2 >"$E2E_WORK/drawn"
"$python" "$here/share_bound.py" "$(wc -l <"$E2E_WORK/words.tsv")" "$E2E_WORK/known" "$E2E_WORK/drawn" ||
  e2e_fail "the known words came more often than their boxes allow"
"$voctool" progress "$E2E_WORK/base" | grep -q '^hardest words:' || e2e_fail "voctool progress names no hard word"

# With the mode off the same gestures mark nothing, and the right button opens vocblink's menu:
# once the menu is up, the clicks and keys before it have been handled.
"$voctool" settings learning/on off >/dev/null
before=$(marks)
start_strip "$vocblink" Vocblink
windows=$(xdotool search --onlyvisible --pid "$strip_pid" | wc -l)
left_click "$strip"
key_k "$strip"
middle_click "$strip"
e2e_pointer_to 0 0
read -r x y _ _ < <(e2e_client_geometry "$strip")
e2e_pointer_to $((x + 120)) $((y + 27))
xdotool click 3
menu_up() { [ "$(xdotool search --onlyvisible --pid "$strip_pid" | wc -l)" -gt "$windows" ] && echo up; }
e2e_wait_for 10 "vocblink's menu on the right button" menu_up >/dev/null
[ "$(marks)" = "$before" ] || e2e_fail "with the mode off a gesture marked a word: $(marks) marks, $before before"
echo "learning e2e: passed"
