#!/usr/bin/env bash
# End-to-end test of vocblink in real windows (tests/e2e/harness.sh): a prepared working
# directory with a sample word base whose flash option is off, alias.dat and read.me. Checks
# that the strip shows a word pair in lime on black, always on top; that a right click on the
# black area opens the menu at the pointer; that switching the flash on (stored in blum.db) and a
# delay of 1 s from the menu turn the strip green after a tick; and that "Закрыть" ends it.
# Usage: e2e_test.sh VOCBLINK VOCTOOL WORDS.TSV READ.ME [STRIP.png] [FLASH.png]
source "$(dirname "$0")/../tests/e2e/harness.sh"
vocblink=$1 voctool=$2 words=$3 readme=$4
strip_shot=${5:-} flash_shot=${6:-}

e2e_begin
mkdir "$E2E_WORK/run"
"$voctool" create "$E2E_WORK/base" >/dev/null
"$voctool" import "$E2E_WORK/base" "$words" >/dev/null
printf '%s\r\n' "$E2E_WORK/base" >"$E2E_WORK/run/alias.dat"
cp "$readme" "$E2E_WORK/run/read.me"

e2e_start "$E2E_WORK/run" "$vocblink"
blink_pid=$E2E_PID
strip=$(e2e_window Vocblink)
e2e_has_state "$strip" _NET_WM_STATE_ABOVE || e2e_fail "the strip is not kept above"
read -r X Y WIDTH HEIGHT < <(e2e_client_geometry "$strip")
[ "$WIDTH" -eq 332 ] && [ "$HEIGHT" -eq 29 ] || e2e_fail "client size ${WIDTH}x${HEIGHT}, not 332x29"

# A word pair on black: lime letters in the places of both words, and black below them.
sleep 0.5
e2e_screenshot "$E2E_WORK/screen.png"
[ -z "$strip_shot" ] || cp "$E2E_WORK/screen.png" "$strip_shot"
e2e_colours_in "$E2E_WORK/screen.png" $((X + 8)) "$Y" 60 24 | grep -q -i '^00FF00$' ||
  e2e_fail "no English word in lime"
e2e_colours_in "$E2E_WORK/screen.png" $((X + 152)) "$Y" 60 24 | grep -q -i '^00FF00$' ||
  e2e_fail "no Russian word in lime"
[ "$(e2e_colours_in "$E2E_WORK/screen.png" "$X" $((Y + 25)) 332 4)" = 000000 ] ||
  e2e_fail "the strip is not black"

# The menu opens with its top-left corner at the pointer, on a right-button release over the
# black area below the words; its items are chosen with the keyboard.
menu_x=$((X + 120)) menu_y=$((Y + 26))
open_menu() {
  local _
  e2e_pointer_to "$menu_x" "$menu_y"
  xdotool click 3
  # The menu is a window of its own, straight under the screen's root window.
  for _ in $(seq 50); do
    xwininfo -root -children | grep -v Vocblink | grep -q -- " +$menu_x+$menu_y\$" && return 0
    sleep 0.1
  done
  e2e_fail "no menu at the pointer"
}
choose() { # the item's place in the menu, from 1
  local _
  for _ in $(seq "$1"); do xdotool key Down; done
  xdotool key Return
}

open_menu
choose 2 # "Добавить мерцание"
sleep 0.5
[ "$(sqlite3 "$E2E_WORK/base/blum.db" 'SELECT Bl FROM blum')" = Y ] ||
  e2e_fail "the flash option was not stored"
open_menu
choose 1 # "Задержка"
delay_box=$(e2e_window 'Задержка')
e2e_type "$delay_box" 1
e2e_key "$delay_box" Return

# A tick every second, each followed by 50 ms of green: look until a picture catches one.
flashed=
for attempt in $(seq 400); do
  import -window "$strip" "$E2E_WORK/strip.png"
  if [ "$(convert "$E2E_WORK/strip.png" -crop 1x1+120+26 +repage -depth 8 \
          -format '%[hex:p{0,0}]' info:-)" = 008000 ]; then
    flashed=$attempt
    break
  fi
done
[ -n "$flashed" ] || e2e_fail "no green flash seen"
[ -z "$flash_shot" ] || cp "$E2E_WORK/strip.png" "$flash_shot"
# Green everywhere, the words' backgrounds included; the letters still lime; no black left.
colours=$(e2e_colours_in "$E2E_WORK/strip.png" 0 0 332 29)
grep -q -i '^00FF00$' <<<"$colours" || e2e_fail "no lime letters during the flash"
! grep -q '^000000$' <<<"$colours" || e2e_fail "black left in the strip during the flash"

open_menu
choose 4 # "Закрыть"
e2e_wait_end "$blink_pid"
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "vocblink ended with status $E2E_STATUS"
echo "vocblink e2e: passed (flash seen at picture $flashed)"
