#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vocabulary kit developers
# SPDX-License-Identifier: GPL-3.0-or-later

# End-to-end test of the strips' "remember" setting in real windows (tests/e2e/harness.sh),
# switched on with voctool settings: the first starts of both strips cover neither the editor's
# designed window nor each other; vocstrip given an interval of 3 s and dragged by its title bar
# elsewhere, then closed, comes back at the same place and ticks every 3 s again. Without the
# setting it starts at the design's place.
# Usage: strips_remember_e2e_test.sh VOCSTRIP VOCBLINK VOCTOOL WORDS.TSV READ.ME SHAPES_DIR
source "$(dirname "$0")/harness.sh"
vocstrip=$1 vocblink=$2 voctool=$3 words=$4 readme=$5 shapes=$6

e2e_begin
e2e_program_directory "$voctool" "$words" "$readme" "$shapes"
run=$E2E_WORK/run
export XDG_CONFIG_HOME=$E2E_WORK/config
"$voctool" settings strips/remember on >/dev/null

# overlap "X Y W H" "X Y W H": whether two rectangles share a pixel.
overlap() {
  local ax ay aw ah bx by bw bh
  read -r ax ay aw ah <<<"$1"
  read -r bx by bw bh <<<"$2"
  ((ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah))
}
editor="224 172 544 374"

e2e_start_strips "$run" "$vocstrip" "$vocblink"
picture_pid=$E2E_PICTURE_PID flash_pid=$E2E_FLASH_PID picture=$E2E_PICTURE flash=$E2E_FLASH
e2e_sync_wm "$picture"
e2e_sync_wm "$flash"
picture_frame=$(e2e_frame_geometry "$picture")
flash_frame=$(e2e_frame_geometry "$flash")
echo "first starts: vocstrip at $picture_frame, vocblink at $flash_frame"
! overlap "$picture_frame" "$editor" || e2e_fail "vocstrip $picture_frame covers the editor $editor"
! overlap "$flash_frame" "$editor" || e2e_fail "vocblink $flash_frame covers the editor $editor"
! overlap "$picture_frame" "$flash_frame" || e2e_fail "the strips cover each other"
kill "$flash_pid"

# An interval of 3 s in the interval box (Edit1: 72, 4, 65 x 21), applied with Enter.
e2e_click "$picture" $((72 + 30)) $((4 + 10))
e2e_key "$picture" ctrl+a
e2e_type "$picture" 3
e2e_key "$picture" Return

# Dragged by the middle of its title bar 150 pixels right and 450 down.
read -r fx fy _ _ <<<"$picture_frame"
read -r cx cy _ _ < <(e2e_client_geometry "$picture")
grab_x=$((cx + 250)) grab_y=$(((fy + cy) / 2))
e2e_drag "$grab_x" "$grab_y" $((grab_x + 150)) $((grab_y + 450))
e2e_sync_wm "$picture"
moved=$(e2e_frame_geometry "$picture")
[ "$moved" != "$picture_frame" ] || e2e_fail "the drag did not move vocstrip from $picture_frame"

# "Close" (Button2: 443, 3, 56 x 25) ends it, keeping its place.
e2e_click "$picture" $((443 + 28)) $((3 + 12))
e2e_wait_end "$picture_pid"
[ "$E2E_STATUS" = 0 ] || e2e_fail "vocstrip ended with status $E2E_STATUS"

e2e_start "$run" "$vocstrip"
picture_pid=$E2E_PID
picture=$(e2e_window Vocstrip)
e2e_sync_wm "$picture"
again=$(e2e_frame_geometry "$picture")
[ "$again" = "$moved" ] || e2e_fail "vocstrip came back at $again, not where it was closed: $moved"

# Its ticks come 3 s apart: the time between two changes of its words and picture on the screen.
read -r cx cy cw ch < <(e2e_client_geometry "$picture")
shot=$E2E_WORK/strip.png
strip_sum() {
  e2e_screenshot "$shot"
  convert "$shot" -crop "${cw}x$((ch - 29))+$cx+$((cy + 29))" +repage -format '%#' info:
}
changed_from() {
  local now
  now=$(strip_sum)
  [ "$now" != "$1" ] && echo "$now"
}
# The first change may be the strip's first painting: the period is taken between the next two.
sum=$(strip_sum)
sum=$(e2e_wait_for 15 "a first change" changed_from "$sum")
sum=$(e2e_wait_for 15 "a tick" changed_from "$sum")
t1=$(date +%s%N)
e2e_wait_for 15 "the next tick" changed_from "$sum" >/dev/null
period=$((($(date +%s%N) - t1) / 1000000))
echo "ticks ${period} ms apart"
((period > 2000 && period < 6000)) || e2e_fail "ticks $period ms apart, not about 3000"
kill "$picture_pid"
wait "$picture_pid" 2>/dev/null || true

# Without the setting: the design's place, whatever was kept.
"$voctool" settings strips/remember off >/dev/null
e2e_start "$run" "$vocstrip"
picture=$(e2e_window Vocstrip)
e2e_sync_wm "$picture"
read -r fx fy _ _ < <(e2e_frame_geometry "$picture")
[ "$fx $fy" = "203 120" ] || e2e_fail "without remember vocstrip starts at $fx $fy, not 203 120"
echo "strips remember e2e: passed"
