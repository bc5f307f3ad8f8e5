#!/usr/bin/env bash
# End-to-end test of vocblink in real windows: a private Xvfb server with openbox and a prepared
# working directory (a sample word base with the flash option off, alias.dat, read.me). Checks
# that the strip shows a word pair in lime on black, always on top; that a right click on the
# black area opens the menu at the pointer; that switching the flash on (stored in blum.db) and a
# delay of 1 s from the menu turn the strip green after a tick; and that "Закрыть" ends it.
# Usage: e2e_test.sh VOCBLINK VOCTOOL WORDS.TSV READ.ME [STRIP.png] [FLASH.png]
set -euo pipefail
vocblink=$(realpath "$1") voctool=$2 words=$3 readme=$4
strip_shot=${5:-} flash_shot=${6:-}

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  [ ! -s "$work/vocblink.log" ] || sed 's/^/vocblink: /' "$work/vocblink.log" >&2
  exit 1
}

# A display of its own: Xvfb picks a free number and writes it to file descriptor 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(tr -d '[:space:]' <"$work/display")
export QT_QPA_PLATFORM=xcb # not the unit tests' offscreen platform: real windows here
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
# Openbox announces itself before it manages windows; a window mapped in between is never shown.
# Its client list comes once it has taken over the screen.
for _ in $(seq 100); do xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q '^_NET_CLIENT_LIST(' && break; sleep 0.1; done
xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q '^_NET_CLIENT_LIST(' || fail "openbox did not start"

# The working directory the strip starts in; the new option table holds no record (off).
mkdir "$work/run"
"$voctool" create "$work/base" >/dev/null
"$voctool" import "$work/base" "$words" >/dev/null
printf '%s\r\n' "$work/base" >"$work/run/alias.dat"
cp "$readme" "$work/run/read.me"

(cd "$work/run" && exec "$vocblink") >"$work/vocblink.log" 2>&1 &
blink_pid=$!
pids+=("$blink_pid")
find_window() { # title -> the first visible window of that title, waiting up to 20 s
  timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n 1
}
strip=$(find_window '^Vocblink$') || true
[ -n "$strip" ] || fail "no Vocblink window"
xprop -id "$strip" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "the strip is not kept above"

info=$(xwininfo -id "$strip")
X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
WIDTH=$(sed -n 's/.*Width: *//p' <<<"$info")
HEIGHT=$(sed -n 's/.*Height: *//p' <<<"$info")
[ "$WIDTH" -eq 332 ] && [ "$HEIGHT" -eq 29 ] || fail "client size ${WIDTH}x${HEIGHT}, not 332x29"

colours_of() { # picture x y w h -> the distinct colours of that part of it, one a line
  convert "$1" -crop "$4x$5+$2+$3" +repage -depth 8 -format %c histogram:info:- |
    sed 's/.*#\([0-9A-F]\{6\}\).*/\1/'
}
# A word pair on black: lime letters in the places of both words, and black around them.
sleep 0.5
import -window root "$work/screen.png"
[ -z "$strip_shot" ] || cp "$work/screen.png" "$strip_shot"
colours_of "$work/screen.png" $(( X + 8 )) "$Y" 60 24 | grep -q '^00FF00$' || fail "no English word in lime"
colours_of "$work/screen.png" $(( X + 152 )) "$Y" 60 24 | grep -q '^00FF00$' || fail "no Russian word in lime"
[ "$(colours_of "$work/screen.png" "$X" $(( Y + 25 )) 332 4)" = 000000 ] || fail "the strip is not black"

# The menu opens at the pointer on a right click over the black area below the words.
menu_x=$(( X + 120 )) menu_y=$(( Y + 26 ))
open_menu() {
  # (--sync waits for a movement, so the pointer first leaves the spot it may be on already.)
  xdotool mousemove --sync "$menu_x" $(( menu_y + 1 )) mousemove --sync "$menu_x" "$menu_y" click 3
  # The menu is a window of its own whose top-left corner is the pointer.
  for _ in $(seq 50); do
    xwininfo -root -tree | grep -v 'Vocblink' | grep -q -- " +$menu_x+$menu_y\$" && return 0
    sleep 0.1
  done
  fail "no menu at the pointer"
}
choose() { # the item's place in the menu, from 1
  for _ in $(seq "$1"); do xdotool key Down; done
  xdotool key Return
}

open_menu
choose 2 # "Добавить мерцание"
sleep 0.5
[ "$(sqlite3 "$work/base/blum.db" 'SELECT Bl FROM blum')" = Y ] || fail "the flash option was not stored"
open_menu
choose 1 # "Задержка"
dialog=$(find_window '^Задержка$') || true
[ -n "$dialog" ] || fail "no delay box"
xdotool type 1
xdotool key Return

# A tick every second, each followed by 50 ms of green: look until a picture catches one.
flashed=
for attempt in $(seq 400); do
  import -window "$strip" "$work/strip.png"
  if [ "$(convert "$work/strip.png" -crop 1x1+120+26 +repage -depth 8 -format '%[hex:p{0,0}]' info:-)" = 008000 ]; then
    flashed=$attempt
    break
  fi
done
[ -n "$flashed" ] || fail "no green flash seen"
[ -z "$flash_shot" ] || cp "$work/strip.png" "$flash_shot"
# Green everywhere, the words' backgrounds included; the letters still lime; no black left.
colours=$(colours_of "$work/strip.png" 0 0 332 29)
grep -q '^00FF00$' <<<"$colours" || fail "no lime letters during the flash"
! grep -q '^000000$' <<<"$colours" || fail "black left in the strip during the flash"

# "Закрыть" ends the program.
open_menu
choose 4
for _ in $(seq 100); do kill -0 "$blink_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$blink_pid" 2>/dev/null; then fail "Закрыть did not end the strip"; fi
wait "$blink_pid" || fail "vocblink ended with status $?"
echo "vocblink e2e: passed (flash seen at picture $flashed)"
