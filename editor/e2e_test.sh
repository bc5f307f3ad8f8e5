#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vocabulary kit developers
# SPDX-License-Identifier: GPL-3.0-or-later

# End-to-end test of vocedit in real windows (Xvfb with openbox, driven by xdotool): the editor
# starts on a sample word base at its designed place and size; "Input Dates", a new word pair
# typed into the grid after the last record, "End Input"; the pair is then in the table file as
# `voctool export` reads it, and "EXIT" ends the program.
# Usage: e2e_test.sh VOCEDIT VOCTOOL WORDS.TSV READ.ME [SCREENSHOT.png]
vocedit=$1 voctool=$2 words=$3 readme=$4
screenshot=${5:-}
source "$(dirname "$0")/../tests/e2e/harness.sh"
e2e_begin

e2e_program_directory "$voctool" "$words" "$readme"
records=$("$voctool" export "$E2E_WORK/base" | wc -l)

e2e_start "$E2E_WORK/run" "$vocedit"
editor_pid=$E2E_PID
editor=$(e2e_window 'Vocedit -- обучающая база')
read -r x y w h < <(e2e_client_geometry "$editor")
[ "$w $h" = "536 340" ] || e2e_fail "editor client ${w}x${h}, not 536x340"
read -r fx fy _ _ < <(e2e_frame_geometry "$editor")
[ "$fx $fy" = "224 172" ] || e2e_fail "editor frame at $fx,$fy, not 224,172"

# Places in the client area: "Input Dates" 8,8 and "End Input" 88,8 (75 x 25), "EXIT" 440,8
# (81 x 33); the grid from 1,89 below the splitter, its first record under the title row.
# The editor handles the input in the order it was sent, so each step needs no wait of its own:
# what was typed is read back from the table file at the end.
e2e_click "$editor" 45 20
e2e_click "$editor" 150 115
e2e_key "$editor" ctrl+End Down Home
e2e_type "$editor" '9001'
e2e_key "$editor" Tab
e2e_type "$editor" 'zeppelin'
e2e_key "$editor" Tab
e2e_type "$editor" 'дирижабль'
e2e_key "$editor" Tab
e2e_type "$editor" 'zep'
e2e_settled_screenshot "$E2E_WORK/typed.png"
[ -z "$screenshot" ] || cp "$E2E_WORK/typed.png" "$screenshot"
e2e_click "$editor" 125 20

# The click is handled, and the record written, when the editor gets to it: on a loaded machine
# that can take a while, so the file is read again until the record is there and whole.
new_record() {
  local exported line
  exported=$("$voctool" export "$E2E_WORK/base")
  line=$(grep -P '^9001\t' <<<"$exported") || { echo "no record 9001 in the table file"; return 1; }
  [ "$line" = "$(printf '9001\tzeppelin\tдирижабль\tzep')" ] || { echo "record: $line"; return 1; }
  [ "$(wc -l <<<"$exported")" -eq $((records + 1)) ] && return 0
  echo "$(wc -l <<<"$exported") records, not $((records + 1))"
  return 1
}
e2e_wait_for 10 "the record 9001, zeppelin, дирижабль, zep in the table file" new_record

e2e_click "$editor" 480 24
e2e_wait_end "$editor_pid"
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "vocedit ended with status $E2E_STATUS"
echo "vocedit e2e: passed"
