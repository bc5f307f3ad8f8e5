#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vocabulary kit developers
# SPDX-License-Identifier: GPL-3.0-or-later

# End-to-end test of vocedit's find box in real windows (Xvfb with openbox, driven by xdotool):
# in "Рус" order, Ctrl+F and the first letters of a Russian word move the grid's highlight from
# the first record to that word's cell in the middle of the grid; in input mode the same find,
# Esc and a typed number change that very cell, as `voctool export` then reads it. In "№ П/п"
# order, where no number begins with it, "hedge" is found all the same: the highlight lies on
# hedgehog's English cell, and a word typed after Esc replaces that English word.
# Usage: find_e2e_test.sh VOCEDIT VOCTOOL WORDS.TSV READ.ME [SCREENSHOT.png]
vocedit=$1 voctool=$2 words=$3 readme=$4
screenshot=${5:-}
source "$(dirname "$0")/../tests/e2e/harness.sh"
e2e_begin

e2e_program_directory "$voctool" "$words" "$readme"
grep -q -P '^15\tuncle\tдядя\t' "$words" || e2e_fail "the word list lacks 15 uncle дядя"
grep -q -P '^216\thedgehog\tёж\t' "$words" || e2e_fail "the word list lacks 216 hedgehog ёж"

e2e_start "$E2E_WORK/run" "$vocedit"
editor_pid=$E2E_PID
editor=$(e2e_window 'Vocedit -- обучающая база')
read -r cx cy _ _ < <(e2e_client_geometry "$editor")

# Places in the client area: "Input Dates" 8,8 and "End Input" 88,8 (75 x 25), "№ П/п" 88,48
# (65 x 25), "Рус" 224,48 (57 x 25); the grid from 1,89, its columns "№ П/п" at x 14 to 53,
# "English word" 54 to 243 and "Русское слово" 244 to 433, its first record right under the
# title row and the middle of its rows near y 225.
first_row="20 112 24 6"
middle_english="100 190 24 70"
middle_russian="300 190 24 70"
e2e_click "$editor" 252 60

# The cell's highlight: the colour that fills most of the current cell of the first record, once
# the grid is painted and it differs from the same cell of the second record.
dominant() { # dominant PNG X Y: the colour filling most of a 24 x 6 patch of the client area
  convert "$1" -crop "24x6+$((cx + $2))+$((cy + $3))" +repage -depth 8 -format %c histogram:info:- |
    sort -rn | head -n 1 | sed 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/'
}
highlight=
for _ in $(seq 50); do
  e2e_screenshot "$E2E_WORK/before.png"
  highlight=$(dominant "$E2E_WORK/before.png" 20 112)
  [ -n "$highlight" ] && [ "$highlight" != "$(dominant "$E2E_WORK/before.png" 20 130)" ] && break
  highlight=
  sleep 0.2
done
[ -n "$highlight" ] || e2e_fail "no highlight on the first record"
rgb() { echo $((16#${highlight:0:2})) $((16#${highlight:2:2})) $((16#${highlight:4:2})); }
in_grid() { # in_grid PNG "X Y W H": whether the highlight is there
  local x y w h
  read -r x y w h <<<"$2"
  e2e_colours_in "$1" $((cx + x)) $((cy + y)) "$w" "$h" | e2e_has_colour $(rgb)
}
in_grid "$E2E_WORK/before.png" "$middle_russian" && e2e_fail "the middle of the grid is highlighted before the find"

# find_word WORD CELL SHOT: Ctrl+F and WORD typed, then waits until the highlight has left the
# first record for CELL in the middle of the grid, SHOT the screen as it is then.
find_word() {
  e2e_key "$editor" ctrl+f
  # Letters outside the keyboard map are bound one by one; slowly, so none is lost.
  xdotool type --delay 150 "$1"
  for _ in $(seq 50); do
    e2e_screenshot "$3"
    in_grid "$3" "$2" && ! in_grid "$3" "$first_row" && return 0
    sleep 0.2
  done
  e2e_fail "the highlight did not move from the first record to the middle of the grid for $1"
}
find_word 'дяд' "$middle_russian" "$E2E_WORK/found.png"

# Which record that is: in input mode the same find, Esc back to the grid, and a number typed
# over the current cell go into the found record.
e2e_click "$editor" 45 20
for _ in $(seq 50); do
  e2e_screenshot "$E2E_WORK/input.png"
  in_grid "$E2E_WORK/input.png" "$first_row" && break
  sleep 0.2
done
in_grid "$E2E_WORK/input.png" "$first_row" || e2e_fail "input mode did not begin at the first record"
find_word 'дяд' "$middle_russian" "$E2E_WORK/found_input.png"
e2e_key "$editor" Escape
e2e_type "$editor" '9015'
e2e_click "$editor" 125 20
# exported PATTERN: waits until the base holds a line matching PATTERN.
exported() {
  local exported
  for _ in $(seq 50); do
    exported=$("$voctool" export "$E2E_WORK/base")
    grep -q -P "$1" <<<"$exported" && return 0
    sleep 0.2
  done
  return 1
}
exported '^15\tuncle\t9015\t' || e2e_fail "the found cell is not the one that was changed"

# In "№ П/п" order, input mode again from the first record: "hedge" begins no number, and the
# find goes on through the other fields to hedgehog's English word.
e2e_click "$editor" 120 60
e2e_click "$editor" 45 20
for _ in $(seq 50); do
  e2e_screenshot "$E2E_WORK/numbers.png"
  in_grid "$E2E_WORK/numbers.png" "$first_row" && break
  sleep 0.2
done
in_grid "$E2E_WORK/numbers.png" "$first_row" || e2e_fail "input mode did not begin at the first record"
find_word 'hedge' "$middle_english" "$E2E_WORK/hedge.png"
in_grid "$E2E_WORK/hedge.png" "$middle_russian" && e2e_fail "more than the English cell is highlighted"
[ -z "$screenshot" ] || cp "$E2E_WORK/hedge.png" "$screenshot"
e2e_key "$editor" Escape
e2e_type "$editor" 'hedgehogs'
e2e_click "$editor" 125 20
exported '^216\thedgehogs\tёж\t' || e2e_fail "the English cell of hedgehog was not the one found"

kill "$editor_pid"
echo "vocedit find e2e: passed"
