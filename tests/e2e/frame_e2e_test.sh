#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vocabulary kit developers
# SPDX-License-Identifier: GPL-3.0-or-later

# End-to-end test of the program frame in real windows: the probe's strip frame comes up at its
# designed place and size, is kept above other windows, and no drag or request resizes it; its
# help button opens one help window at 192, 114 with read.me in it; closing the help window
# hides it, closing the strip ends the program, which never warned that it could not stay on top; an end requested at show time ends the program
# right after its window appeared.
# Usage: frame_e2e_test.sh FRAME_PROBE [SCREENSHOT_DIR]
probe=$1
shots=${2:-}
source "$(dirname "$0")/harness.sh"
e2e_begin

mkdir "$E2E_WORK/run"
# Windows-1251 ("Словарь"), mixed line ends, a line long enough to wrap, and enough lines to
# show below the strip, which covers the help window's top.
{
  printf 'Vocabulary kit\r\n\xd1\xeb\xee\xe2\xe0\xf0\xfc\n'
  for i in $(seq 12); do printf 'a long line that wraps at the edge of the box, number %s. ' "$i"; done
  printf '\r'
  for i in $(seq 20); do printf 'line %s\n' "$i"; done
} >"$E2E_WORK/run/read.me"

e2e_start "$E2E_WORK/run" "$probe"
probe_pid=$E2E_PID
strip=$(e2e_window Probe)

read -r x y w h < <(e2e_client_geometry "$strip")
[ "$w $h" = "500 71" ] || e2e_fail "strip client ${w}x${h}, not 500x71"
read -r fx fy fw fh < <(e2e_frame_geometry "$strip")
[ "$fx $fy" = "203 120" ] || e2e_fail "strip frame at $fx,$fy, not 203,120"
e2e_has_state "$strip" _NET_WM_STATE_ABOVE || e2e_fail "strip not in the above state"
xprop -id "$strip" WM_NORMAL_HINTS | grep -q 'minimum size: 500 by 71' || e2e_fail "no minimum size"
xprop -id "$strip" WM_NORMAL_HINTS | grep -q 'maximum size: 500 by 71' || e2e_fail "no maximum size"
xprop -id "$strip" _NET_WM_ALLOWED_ACTIONS | grep -q -w '_NET_WM_ACTION_RESIZE' &&
  e2e_fail "the window manager offers to resize the strip"

# Neither a request to the window manager nor a drag of the frame's corner resizes it, as the
# manager tells once it has handled both.
xdotool windowsize "$strip" 640 120
e2e_drag $((fx + fw - 1)) $((fy + fh - 1)) $((fx + fw + 60)) $((fy + fh + 40))
e2e_sync_wm "$strip"
read -r x y w h < <(e2e_client_geometry "$strip")
[ "$w $h" = "500 71" ] || e2e_fail "strip resized to ${w}x${h}"
read -r fx2 fy2 _ _ < <(e2e_frame_geometry "$strip")
[ "$fx2 $fy2" = "$fx $fy" ] || e2e_fail "the corner drag moved the strip to $fx2,$fy2"
if [ -n "$shots" ]; then
  mkdir -p "$shots"
  e2e_screenshot "$shots/frame_strip.png"
fi

# The help button opens the help window at its place, behind the strip.
e2e_click "$strip" $((322 + 28)) $((3 + 12))
help=$(e2e_window 'Help & About')
read -r hx hy hw hh < <(e2e_client_geometry "$help")
[ "$hw $hh" = "536 341" ] || e2e_fail "help client ${hw}x${hh}, not 536x341"
read -r hfx hfy _ _ < <(e2e_frame_geometry "$help")
[ "$hfx $hfy" = "192 114" ] || e2e_fail "help frame at $hfx,$hfy, not 192,114"
e2e_has_state "$help" _NET_WM_STATE_ABOVE && e2e_fail "help window kept above"
[ "$(e2e_stacking_place "$strip")" -gt "$(e2e_stacking_place "$help")" ] ||
  e2e_fail "the strip went behind the help window"
# Aqua letters on navy below the strip (the strip covers the help window's top), once painted.
help_text_shown() {
  local colours
  e2e_screenshot "$E2E_WORK/help.png"
  colours=$(e2e_colours_in "$E2E_WORK/help.png" $((hx + 4)) $((y + h + 30)) 480 150)
  e2e_has_colour 0 0 128 <<<"$colours" || { echo "no navy text box:" $colours; return 1; }
  e2e_has_colour 0 255 255 <<<"$colours" && return 0
  echo "no aqua text:" $colours
  return 1
}
e2e_wait_for 10 "the help text, aqua on navy" help_text_shown

# A second help command brings the same window forward; Alt+F4 hides it, the program runs on.
# With the strip active, the help window's turn to active says the program handled the click.
e2e_activate "$strip"
e2e_click "$strip" $((322 + 28)) $((3 + 12))
e2e_wait_for 10 "the help window brought forward" e2e_is_active "$help"
e2e_sync_wm "$help"
[ "$(e2e_window_count 'Help & About')" -eq 1 ] ||
  e2e_fail "$(e2e_window_count 'Help & About') help windows after the second help command"
e2e_key "$help" alt+F4
help_windows() {
  local count
  count=$(e2e_window_count 'Help & About')
  [ "$count" -eq 0 ] && return 0
  echo "$count help windows"
  return 1
}
e2e_wait_for 10 "no help window after Alt+F4" help_windows
e2e_sync_wm "$strip"
help_windows || e2e_fail "a help window came back: $(help_windows)"
e2e_alive "$probe_pid" || e2e_fail "closing the help window ended the program"
e2e_click "$strip" $((322 + 28)) $((3 + 12))
e2e_window 'Help & About' >/dev/null

# Dragging the strip by its title bar moves it off the help window's text.
e2e_drag $((fx + 100)) $((fy + 8)) $((fx + 100)) $((fy + 8 + 400))
strip_at() {
  local fx3 fy3
  read -r fx3 fy3 _ _ < <(e2e_frame_geometry "$strip")
  [ "$fx3 $fy3" = "$1 $2" ] && return 0
  echo "the strip at $fx3,$fy3"
  return 1
}
e2e_wait_for 10 "the title drag to take the strip to $fx,$((fy + 400))" strip_at "$fx" $((fy + 400))
[ -z "$shots" ] || e2e_screenshot "$shots/frame_help.png"

# Alt+F4 on the strip ends the program, help window open or not.
e2e_key "$strip" alt+F4
e2e_wait_end "$probe_pid"
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "the probe ended with status $E2E_STATUS"
# openbox keeps the strip above other windows, so the strip has not warned that it cannot.
! grep -q -F 'other windows can cover it' "$E2E_WORK/frame_probe.log" ||
  e2e_fail "the strip warns under openbox: $(cat "$E2E_WORK/frame_probe.log")"

# An end requested by the show handler: the window is mapped on the screen, then the program
# ends. The map events below the root window, watched meanwhile, tell that it was there. A mark
# set on the root window, once it shows in the watch, says the watch is on (before the start)
# and has written all that came before it (after the end).
xev -root -event substructure -event property >"$E2E_WORK/root_events" 2>&1 &
E2E_PIDS+=($!)
watched() {
  xprop -root -f E2E_MARK 8s -set E2E_MARK "$1"
  grep -q "atom 0x[0-9a-f]* (E2E_MARK)" "$E2E_WORK/root_events" &&
    [ "$(grep -c "(E2E_MARK)" "$E2E_WORK/root_events")" -ge "$2" ] && return 0
  echo "the root window's watch shows $(grep -c "(E2E_MARK)" "$E2E_WORK/root_events") marks"
  return 1
}
e2e_wait_for 10 "the root window watched" watched start 1
# Qt's own options pass through the programs' command line to Qt.
PROBE_END_AT_SHOW=1 e2e_start "$E2E_WORK/run" "$probe" -platform xcb -name frame_probe
e2e_wait_end "$E2E_PID"
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "the probe ended with status $E2E_STATUS"
marks=$(grep -c "(E2E_MARK)" "$E2E_WORK/root_events")
e2e_wait_for 10 "the root window's watch to catch up" watched end $((marks + 1))
grep -q '^MapNotify' "$E2E_WORK/root_events" || e2e_fail "the window never appeared before the end"
echo "frame e2e: passed"
