#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vocabulary kit developers
# SPDX-License-Identifier: GPL-3.0-or-later

# End-to-end test of the programs in a Wayland session (weston with Xwayland, harness.sh):
# vocblink started with WAYLAND_DISPLAY and DISPLAY set comes up on X11 through Xwayland, at its
# designed client size, and says once on standard error (not at every tick) that weston's window
# manager, which has no "above" state, cannot keep it on top; the editor comes up there too, for
# one look. QT_QPA_PLATFORM=wayland set by the user is kept, and a session without Xwayland (or
# with a DISPLAY that does not answer) starts all the same: the strip then comes up as a native
# Wayland window and says once, on standard error, what will not hold there.
# Usage: strips_wayland_e2e_test.sh VOCBLINK VOCEDIT VOCTOOL WORDS.TSV READ.ME
source "$(dirname "$0")/harness.sh"
vocblink=$1 vocedit=$2 voctool=$3 words=$4 readme=$5
lost='can neither keep its place on the screen nor stay above other windows'
uncovered='other windows can cover it'

e2e_begin_weston
e2e_program_directory "$voctool" "$words" "$readme"
run=$E2E_WORK/run
log=$E2E_WORK/vocblink.log

# Ends the strip and drops its log, so that the next start's log begins empty (it is written by
# a process that may not have opened it yet when the test first looks).
stop() {
  kill "$E2E_PID"
  wait "$E2E_PID" 2>/dev/null || true
  rm "$log"
}

# On X11 through Xwayland: a window of the X server, of the designed client size. It remembers
# a delay of 1 s, so that the ticks that follow its warning come soon.
config=$E2E_WORK/config
mkdir -p "$config/vocab"
printf '[strips]\nremember=true\n[vocblink]\ninterval=1000\n' >"$config/vocab/vocab.ini"
XDG_CONFIG_HOME=$config e2e_start "$run" "$vocblink"
strip=$(e2e_window Vocblink 30)
read -r _ _ width height < <(e2e_client_geometry "$strip")
[ "$width $height" = "332 29" ] || e2e_fail "client size ${width}x${height} on Xwayland, not 332x29"
xprop -id "$strip" WM_NORMAL_HINTS | grep -q 'maximum size: 332 by 29' ||
  e2e_fail "no fixed size on Xwayland"
above_warning() {
  grep -q -F "$uncovered" "$log" && return 0
  echo "the log: $(cat "$log")"
  return 1
}
e2e_wait_for 30 "vocblink to warn that it cannot stay on top" above_warning >/dev/null
# Three changes of the strip's picture after the warning: ticks, whatever the first one was.
shot=$E2E_WORK/strip.png
strip_sum() {
  import -window "$strip" "$shot" && identify -format '%#' "$shot"
}
changed_from() {
  local now
  now=$(strip_sum)
  [ "$now" != "$1" ] && echo "$now"
}
sum=$(strip_sum)
for tick in 1 2 3; do
  sum=$(e2e_wait_for 15 "change $tick of the strip's words" changed_from "$sum")
done
kill "$E2E_PID"
wait "$E2E_PID" 2>/dev/null || true
# The whole run's log, once the strip has ended: one warning, not one a tick, and no native
# Wayland one.
[ "$(grep -c -F "$uncovered" "$log")" -eq 1 ] || e2e_fail "not one warning on Xwayland: $(cat "$log")"
! grep -q -F "$lost" "$log" || e2e_fail "vocblink on Xwayland warns as on Wayland: $(cat "$log")"
rm "$log"
e2e_start "$run" "$vocedit"
e2e_window 'Vocedit -- обучающая база' 30 >/dev/null
kill "$E2E_PID"

# wayland_window CASE: vocblink, just started, came up as a native Wayland window (its title
# went to the compositor through xdg-shell) and not on the X server, and said once what it loses.
wayland_window() {
  local _
  for _ in $(seq 300); do
    grep -q -s 'xdg_toplevel@[0-9]*\.set_title("Vocblink")' "$log" && break
    sleep 0.1
  done
  grep -q 'xdg_toplevel@[0-9]*\.set_title("Vocblink")' "$log" ||
    e2e_fail "$1: no Wayland window titled Vocblink: $(grep -v '^\[' "$log" | tail -n 5)"
  [ -z "${DISPLAY:-}" ] || [ "$(e2e_window_count Vocblink)" -eq 0 ] ||
    e2e_fail "$1: vocblink came up on the X server"
  [ "$(grep -c -F "$lost" "$log")" -eq 1 ] || e2e_fail "$1: not one warning: $(grep -v '^\[' "$log")"
  ! grep -q -F "$uncovered" "$log" || e2e_fail "$1: the X11 warning on native Wayland"
  kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "$1: vocblink ended"
}

# The user's own choice of Wayland wins over Xwayland.
QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client e2e_start "$run" "$vocblink"
wayland_window 'QT_QPA_PLATFORM=wayland'
stop

# A Wayland session without Xwayland: the strip starts all the same.
xwayland=$DISPLAY
unset DISPLAY
WAYLAND_DEBUG=client e2e_start "$run" "$vocblink"
wayland_window 'no DISPLAY'
stop
export DISPLAY=$xwayland

# A DISPLAY whose X server does not answer: the strip falls back to Wayland.
DISPLAY=:999 WAYLAND_DEBUG=client e2e_start "$run" "$vocblink"
wayland_window 'DISPLAY=:999'
stop
echo "strips wayland e2e: passed"
