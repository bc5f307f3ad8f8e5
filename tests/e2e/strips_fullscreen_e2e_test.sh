#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vocabulary kit developers
# SPDX-License-Identifier: GPL-3.0-or-later

# End-to-end test of the strips beside a fullscreen window (tests/e2e/harness.sh): with
# "[strips] stepAsideForFullscreen=true" in the settings file, both strips leave the "above"
# state within a second of another program's window going fullscreen while it is active, or of
# a fullscreen window becoming active, and come back when it leaves fullscreen, loses the focus
# or goes away; without the setting they stay above.
# Usage: strips_fullscreen_e2e_test.sh VOCSTRIP VOCBLINK FRAME_PROBE VOCTOOL WORDS.TSV READ.ME
#        SHAPES_DIR
source "$(dirname "$0")/harness.sh"
vocstrip=$1 vocblink=$2 probe=$3 voctool=$4 words=$5 readme=$6 shapes=$7

e2e_begin
e2e_program_directory "$voctool" "$words" "$readme" "$shapes"
run=$E2E_WORK/run
mkdir -p "$E2E_WORK/on/vocab" "$E2E_WORK/off"
printf '[strips]\nstepAsideForFullscreen=true\n' >"$E2E_WORK/on/vocab/vocab.ini"

# above_within WIN... -- YES|NO WHAT: waits up to a second until every window is (YES) or is
# not (NO) in the above state; reports how long it took.
above_within() {
  local wins=() want what start win all above
  while [ "$1" != -- ]; do wins+=("$1"); shift; done
  want=$2 what=$3
  start=$(date +%s%N)
  while :; do
    all=1
    for win in "${wins[@]}"; do
      above=NO
      e2e_has_state "$win" _NET_WM_STATE_ABOVE && above=YES
      [ "$above" = "$want" ] || all=
    done
    if [ -n "$all" ]; then
      echo "$what: $((($(date +%s%N) - start) / 1000000)) ms"
      return 0
    fi
    [ $(($(date +%s%N) - start)) -lt 1000000000 ] || break
    sleep 0.01
  done
  e2e_fail "$what: not all of ${wins[*]} with 'above' $want within a second"
}

# A small program's window, active, its fullscreen state switched by wmctrl as a player would.
film() {
  LC_ALL=C xmessage -geometry 300x100+400+400 "a film" &
  E2E_PIDS+=($!)
  film_pid=$!
  film=$(e2e_window xmessage)
  xdotool windowactivate --sync "$film" 2>/dev/null || true
}
fullscreen() { wmctrl -i -r "$film" -b "$1",fullscreen; }

export XDG_CONFIG_HOME=$E2E_WORK/on
e2e_start_strips "$run" "$vocstrip" "$vocblink"
picture_pid=$E2E_PICTURE_PID flash_pid=$E2E_FLASH_PID picture=$E2E_PICTURE flash=$E2E_FLASH
above_within "$picture" "$flash" -- YES "both strips above at start"

film
above_within "$picture" "$flash" -- YES "above an active window that is not fullscreen"
fullscreen add
above_within "$picture" "$flash" -- NO "the active window went fullscreen"
fullscreen remove
above_within "$picture" "$flash" -- YES "it left fullscreen"
fullscreen add
above_within "$picture" "$flash" -- NO "it went fullscreen again"
xdotool windowactivate --sync "$flash" 2>/dev/null || true
above_within "$picture" "$flash" -- YES "the fullscreen window lost the focus"
xdotool windowactivate --sync "$film" 2>/dev/null || true
above_within "$picture" "$flash" -- NO "the fullscreen window became active"
kill "$film_pid"
above_within "$picture" "$flash" -- YES "the fullscreen window went away"
kill -0 "$picture_pid" && kill -0 "$flash_pid" || e2e_fail "a strip ended"
kill "$picture_pid" "$flash_pid"
wait "$picture_pid" "$flash_pid" 2>/dev/null || true

# Without the setting the strips stay above. A probe strip with the setting on beside them
# tells when the fullscreen window has been seen by a strip that listens for it.
export XDG_CONFIG_HOME=$E2E_WORK/off
e2e_start "$run" "$vocstrip"
e2e_start "$run" "$vocblink"
picture=$(e2e_window Vocstrip)
flash=$(e2e_window Vocblink)
XDG_CONFIG_HOME=$E2E_WORK/on e2e_start "$run" "$probe"
witness=$(e2e_window Probe)
film
fullscreen add
above_within "$witness" -- NO "the probe with the setting stepped aside"
above_within "$picture" "$flash" -- YES "the strips without the setting stay above"
echo "strips fullscreen e2e: passed"
