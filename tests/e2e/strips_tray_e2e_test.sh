#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vocabulary kit developers
# SPDX-License-Identifier: GPL-3.0-or-later

# End-to-end test of the strips' tray icons (tests/e2e/harness.sh): on a private session bus a
# tray host (tray_host, which speaks StatusNotifierItem and dbusmenu as KDE's and GNOME's trays
# do) takes both strips' icons; Pause clicked in each strip's tray menu stops its words for
# three intervals, and Resume starts them again. The strips tick every second, from the delay
# and interval their "remember" setting kept.
# Usage: strips_tray_e2e_test.sh VOCSTRIP VOCBLINK TRAY_HOST VOCTOOL WORDS.TSV READ.ME SHAPES_DIR
source "$(dirname "$0")/harness.sh"
vocstrip=$1 vocblink=$2 tray_host=$3 voctool=$4 words=$5 readme=$6 shapes=$7

e2e_begin
e2e_program_directory "$voctool" "$words" "$readme" "$shapes"
run=$E2E_WORK/run
export XDG_CONFIG_HOME=$E2E_WORK/config
mkdir -p "$XDG_CONFIG_HOME/vocab"
printf '[strips]\nremember=true\n[vocstrip]\ninterval=1000\n[vocblink]\ninterval=1000\n' \
  >"$XDG_CONFIG_HOME/vocab/vocab.ini"

# A session bus of our own, and the tray host on it.
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$E2E_WORK/bus" \
  >"$E2E_WORK/dbus.log" 2>&1 &
E2E_PIDS+=($!)
bus_ready() { [ -s "$E2E_WORK/bus" ] && head -n 1 "$E2E_WORK/bus"; }
DBUS_SESSION_BUS_ADDRESS=$(e2e_wait_for 20 "the session bus" bus_ready)
export DBUS_SESSION_BUS_ADDRESS
"$tray_host" watch >"$E2E_WORK/items" 2>"$E2E_WORK/tray_host.log" &
E2E_PIDS+=($!)
watcher_up() {
  gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.NameHasOwner org.kde.StatusNotifierWatcher | grep -q true
}
e2e_wait_for 20 "the tray host on the bus" watcher_up

e2e_start_strips "$run" "$vocstrip" "$vocblink"
picture_pid=$E2E_PICTURE_PID flash_pid=$E2E_FLASH_PID picture=$E2E_PICTURE flash=$E2E_FLASH

# item_of PID: "SERVICE PATH" of the tray item that process registered.
item_of() {
  local service path pid
  while read -r service path; do
    pid=$(gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
      --method org.freedesktop.DBus.GetConnectionUnixProcessID "$service" | tr -dc 0-9)
    pid=${pid#32} # "(uint32 N,)"
    [ "$pid" = "$1" ] && { echo "$service $path"; return 0; }
  done <"$E2E_WORK/items"
  echo "items: $(tr '\n' ';' <"$E2E_WORK/items")"
  return 1
}
picture_item=$(e2e_wait_for 20 "vocstrip's tray icon" item_of "$picture_pid")
flash_item=$(e2e_wait_for 20 "vocblink's tray icon" item_of "$flash_pid")
# An item registers before its menu is on the bus.
# shellcheck disable=SC2086 # "SERVICE PATH" as two words
e2e_wait_for 20 "Pause in vocstrip's tray menu" "$tray_host" has $picture_item Pause
# shellcheck disable=SC2086
e2e_wait_for 20 "Pause in vocblink's tray menu" "$tray_host" has $flash_item Pause

# sum_of WIN: a checksum of what the window shows of its words now: vocstrip's picture area
# (below its control bar, whose interval box blinks its cursor while the strip is active) or
# vocblink's whole client area.
shot=$E2E_WORK/screen.png
sum_of() {
  local x y w h top=0
  [ "$1" != "$picture" ] || top=29
  read -r x y w h < <(e2e_client_geometry "$1")
  e2e_screenshot "$shot"
  convert "$shot" -crop "${w}x$((h - top))+$x+$((y + top))" +repage -format '%#' info:
}
changes() {
  local now
  now=$(sum_of "$1")
  [ "$now" != "$2" ] || { echo "the same picture"; return 1; }
}
# steady WIN SECONDS: the window showed the same for SECONDS; prints when it changed.
steady() {
  local first deadline=$((SECONDS + $2))
  first=$(sum_of "$1")
  while ((SECONDS < deadline)); do
    [ "$(sum_of "$1")" = "$first" ] || { echo "it changed"; return 1; }
    sleep 0.1
  done
}
click() {
  local service path
  read -r service path <<<"$1"
  "$tray_host" click "$service" "$path" "$2" || e2e_fail "clicking $2 in the tray menu of $service"
}

for strip in picture flash; do
  win=${!strip}
  item=$(eval echo "\$${strip}_item")
  e2e_wait_for 10 "the $strip strip ticking" changes "$win" "$(sum_of "$win")" >/dev/null
  click "$item" Pause
  # A tick painted just before the pause settles first; then three intervals without a change.
  e2e_wait_for 10 "the $strip strip settled after Pause" steady "$win" 1 >/dev/null
  steady "$win" 3 >/dev/null || e2e_fail "the $strip strip changed within 3 s of Pause"
  click "$item" Resume
  e2e_wait_for 5 "the $strip strip ticking after Resume" changes "$win" "$(sum_of "$win")" >/dev/null
  echo "$strip strip: paused and resumed through its tray menu"
done
kill -0 "$picture_pid" && kill -0 "$flash_pid" || e2e_fail "a strip ended"
echo "strips tray e2e: passed"
