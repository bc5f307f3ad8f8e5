#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vocabulary kit developers
# SPDX-License-Identifier: GPL-3.0-or-later

# End-to-end test of two vocedit windows on one word base (Xvfb with openbox, xdotool): both in
# input mode; B deletes "son"; A, still showing "son", gets a click on that row, typing and Down.
# A must change no other record: it says the record was deleted by another user and shows the
# table as it is now; what the user then types into "father" is in the file, exactly there.
# Usage: e2e_two_editors_test.sh VOCEDIT VOCTOOL WORDS.TSV READ.ME
vocedit=$1 voctool=$2 words=$3 readme=$4
E2E_SCREEN=1280x1024x24
source "$(dirname "$0")/../tests/e2e/harness.sh"
e2e_begin

# Both editors run in one working directory, so they read the same alias.dat.
e2e_program_directory "$voctool" "$words" "$readme"
records=$("$voctool" export "$E2E_WORK/base" | wc -l)

title='Vocedit -- обучающая база'
e2e_start "$E2E_WORK/run" "$vocedit"
a_pid=$E2E_PID
a=$(e2e_window "$title")
e2e_start "$E2E_WORK/run" "$vocedit"
b_pid=$E2E_PID
for _ in $(seq 100); do
  [ "$(e2e_window_count "$title")" -ge 2 ] && break
  sleep 0.2
done
b=$(xdotool search --onlyvisible --name "^$title\$" | grep -v -x "$a" | head -n 1)
[ -n "$b" ] || e2e_fail "no second editor window"
# B below A, so that a click reaches the window it is meant for.
xdotool windowmove --sync "$b" 224 600

# The file, read again until it holds what the editor wrote (on a loaded machine the editor may
# take a while to get to the keys).
wait_for_file() {
  local pattern=$1 what=$2
  for _ in $(seq 50); do
    exported=$("$voctool" export "$E2E_WORK/base")
    grep -q -P "$pattern" <<<"$exported" && return 0
    sleep 0.2
  done
  e2e_fail "$what"
}

# in_mode WIN input|browse: whether the editor WIN shows that mode, as its grid's colour on the
# screen tells it (white in input mode, the buttons' grey when browsing) in the empty part of
# father's English cell; prints the colours there when not. The mode's handler has ended then,
# the rolling copy that input mode makes included.
in_mode() {
  local x y w h colours
  read -r x y w h < <(e2e_client_geometry "$1")
  e2e_screenshot "$E2E_WORK/mode.png"
  colours=$(e2e_colours_in "$E2E_WORK/mode.png" $((x + 130)) $((y + 129)) 80 6)
  if [ "$2" = input ]; then
    [ "$colours" = FFFFFF ] && return 0
  else
    [ "$(wc -l <<<"$colours")" -eq 1 ] && [ "$colours" != FFFFFF ] && return 0
  fi
  echo "$colours"
  return 1
}

# Client places: "Input Dates" 45,20; "End Input" 125,20; "EXIT" 480,24; the grid's records
# from 1,89 below the title row, about 17 pixels each: mother at y 115, father 132, son 149.
# Both editors in input mode before B deletes: A, slower to get there, would open the table as
# it is after the delete and show no son.
e2e_click "$a" 45 20
e2e_click "$b" 45 20
e2e_wait_for 20 "editor A in input mode" in_mode "$a" input >/dev/null
e2e_wait_for 20 "editor B in input mode" in_mode "$b" input >/dev/null
e2e_click "$b" 150 149
e2e_key "$b" ctrl+Delete
e2e_window 'Confirm' >/dev/null
e2e_key "$(e2e_window 'Confirm')" Return
for _ in $(seq 50); do
  exported=$("$voctool" export "$E2E_WORK/base")
  grep -q -P '^3\tson\t' <<<"$exported" || break
  sleep 0.2
done
! grep -q -P '^3\tson\t' <<<"$exported" || e2e_fail "B did not delete son"

# A still shows son on its third row.
e2e_click "$a" 150 149
e2e_type "$a" 'sonA'
# The first letter brings up the error box, which takes the rest of the keys.
box=$(e2e_window 'Vocedit')
e2e_key "$box" Down
e2e_screenshot "$E2E_WORK/refused.png"
e2e_key "$box" Return
exported=$("$voctool" export "$E2E_WORK/base")
! grep -q 'sonA' <<<"$exported" || e2e_fail "A wrote sonA into another record"
grep -q -P '^2\tfather\tотец\t' <<<"$exported" || e2e_fail "father was changed"
grep -q -P '^4\tdaughter\tдочь\t' <<<"$exported" || e2e_fail "daughter was changed"

# Now the user types where they see father.
e2e_click "$a" 150 132
e2e_type "$a" 'fatherA'
e2e_key "$a" Down
wait_for_file '^2\tfatherA\tотец\t' "fatherA is not in father's record"
! grep -q 'sonA' <<<"$exported" || e2e_fail "sonA reached the file"
grep -q -P '^4\tdaughter\tдочь\t' <<<"$exported" || e2e_fail "daughter was changed"
[ "$(wc -l <<<"$exported")" -eq $((records - 1)) ] || e2e_fail "not exactly one record less"

# EXIT is enabled once End Input has taken the editor back to browsing.
for win in "$a" "$b"; do
  e2e_click "$win" 125 20
  e2e_wait_for 20 "editor $win browsing after End Input" in_mode "$win" browse >/dev/null
  e2e_click "$win" 480 24
done
e2e_wait_end "$a_pid"
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "vocedit A ended with status $E2E_STATUS"
e2e_wait_end "$b_pid"
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "vocedit B ended with status $E2E_STATUS"
echo "two editors e2e: passed"
