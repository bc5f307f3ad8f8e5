#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vocabulary kit developers
# SPDX-License-Identifier: GPL-3.0-or-later

# End-to-end test of vocstrip in real windows: the strip starts in a prepared directory (a
# sample word base, alias.dat, read.me, the 32 pictures), stays above another window that is
# placed over it and made active, shows a word pair on a picture, and ends when "Close" is
# clicked.
# Usage: e2e_test.sh VOCSTRIP VOCTOOL WORDS.TSV READ.ME SHAPES_DIR [SCREENSHOT.png]
vocstrip=$1 voctool=$2 words=$3 readme=$4 shapes=$5
screenshot=${6:-}
source "$(dirname "$0")/../tests/e2e/harness.sh"
e2e_begin

e2e_program_directory "$voctool" "$words" "$readme" "$shapes"
run=$E2E_WORK/run

e2e_start "$run" "$vocstrip"
strip_pid=$E2E_PID
strip=$(e2e_window Vocstrip)
read -r x y w h < <(e2e_client_geometry "$strip")
[ "$w $h" = "500 71" ] || e2e_fail "strip client ${w}x${h}, not 500x71"
e2e_has_state "$strip" _NET_WM_STATE_ABOVE || e2e_fail "strip not in the above state"

# Another program's window over the strip's place, made active: the strip stays in front. The
# manager raises a window before it makes it active, so the order is settled once it is active.
xmessage -geometry 400x200+150+80 "another program" &
E2E_PIDS+=($!)
other=$(e2e_window xmessage)
e2e_activate "$other"
[ "$(e2e_stacking_place "$strip")" -gt "$(e2e_stacking_place "$other")" ] ||
  e2e_fail "the strip went below the other window"

# A word pair on a picture: in the picture area (29 pixels below the client's top) the word
# labels sit at 8, 16 and 248, 16, white boxes with navy and maroon letters; the picture shows
# to the left of them. Some pictures are of one flat colour at their left edge, so what tells the
# picture there is a colour other than the panel's face, taken from the bar between "Restart"
# and "Помощь". The strip paints when it gets to it: pictures are taken until one shows all.
shot=$E2E_WORK/screen.png
shows_pair() {
  local label1 label2 face
  e2e_screenshot "$shot"
  label1=$(e2e_colours_in "$shot" $((x + 8)) $((y + 45)) 60 24)
  label2=$(e2e_colours_in "$shot" $((x + 248)) $((y + 45)) 60 24)
  face=$(e2e_colours_in "$shot" $((x + 230)) $((y + 8)) 30 10)
  e2e_has_colour 255 255 255 <<<"$label1" || { echo "no white box of Label1:" $label1; return 1; }
  e2e_has_colour 0 0 128 <<<"$label1" || { echo "no navy English word:" $label1; return 1; }
  e2e_has_colour 128 0 0 <<<"$label2" || { echo "no maroon Russian word:" $label2; return 1; }
  e2e_colours_in "$shot" $((x + 1)) $((y + 30)) 6 40 | grep -qvxF -f <(echo "$face") && return 0
  echo "no picture beside the words, only the panel's face $face"
  return 1
}
e2e_wait_for 10 "a word pair on a picture" shows_pair
[ -z "$screenshot" ] || cp "$shot" "$screenshot"

# "Close" (Button2: 443, 3, 56 x 25 in the control bar) ends the program.
e2e_click "$strip" $((443 + 28)) $((3 + 12))
e2e_wait_end "$strip_pid"
[ "$E2E_STATUS" = 0 ] || e2e_fail "vocstrip ended with status $E2E_STATUS"
echo "vocstrip e2e: passed"
