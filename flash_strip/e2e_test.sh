#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vocabulary kit developers
# SPDX-License-Identifier: GPL-3.0-or-later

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
e2e_program_directory "$voctool" "$words" "$readme"

e2e_start "$E2E_WORK/run" "$vocblink"
blink_pid=$E2E_PID
strip=$(e2e_window Vocblink)
e2e_has_state "$strip" _NET_WM_STATE_ABOVE || e2e_fail "the strip is not kept above"
read -r X Y WIDTH HEIGHT < <(e2e_client_geometry "$strip")
[ "$WIDTH" -eq 332 ] && [ "$HEIGHT" -eq 29 ] || e2e_fail "client size ${WIDTH}x${HEIGHT}, not 332x29"

# A word pair on black: lime letters in the places of both words, and black below them; the
# strip paints when it gets to it, so pictures are taken until one shows that.
shows_pair() {
  local shot=$E2E_WORK/screen.png below
  e2e_screenshot "$shot"
  e2e_colours_in "$shot" $((X + 8)) "$Y" 60 24 | grep -q -i '^00FF00$' ||
    { echo "no English word in lime"; return 1; }
  e2e_colours_in "$shot" $((X + 152)) "$Y" 60 24 | grep -q -i '^00FF00$' ||
    { echo "no Russian word in lime"; return 1; }
  below=$(e2e_colours_in "$shot" "$X" $((Y + 25)) 332 4)
  [ "$below" = 000000 ] && return 0
  echo "below the words not only black:" $below
  return 1
}
e2e_wait_for 10 "a word pair in lime on black" shows_pair
[ -z "$strip_shot" ] || cp "$E2E_WORK/screen.png" "$strip_shot"

# The menu opens with its top-left corner at the pointer, on a right-button release over the
# black area below the words; its items are chosen with the keyboard.
menu_x=$((X + 120)) menu_y=$((Y + 26))
# The menu is a window of its own, straight under the screen's root window, and kept after it
# closes: the one that counts is mapped.
menu_shown() {
  local windows id
  windows=$(xwininfo -root -children | grep -v Vocblink)
  for id in $(grep -- " +$menu_x+$menu_y\$" <<<"$windows" | grep -o '0x[0-9a-f]*'); do
    xwininfo -id "$id" | grep -q 'Map State: IsViewable' && return 0
  done
  echo "windows under the root:" $(grep -o -- '[0-9]*x[0-9]*+-\?[0-9]*+-\?[0-9]*$' <<<"$windows")
  return 1
}
open_menu() {
  e2e_pointer_to "$menu_x" "$menu_y"
  xdotool click 3
  e2e_wait_for 10 "a menu at the pointer, +$menu_x+$menu_y" menu_shown
}
choose() { # the item's place in the menu, from 1
  local _
  for _ in $(seq "$1"); do xdotool key Down; done
  xdotool key Return
}

flash_option() {
  local stored
  stored=$(sqlite3 "$E2E_WORK/base/blum.db" 'SELECT Bl FROM blum' 2>&1)
  [ "$stored" = Y ] && return 0
  echo "the flash option is '$stored'"
  return 1
}
open_menu
choose 2 # "Добавить мерцание"
e2e_wait_for 10 "the flash option stored as Y" flash_option
open_menu
choose 1 # "Задержка"
delay_box=$(e2e_window 'Задержка')
e2e_type "$delay_box" 1
e2e_key "$delay_box" Return

# A tick every second, each followed by 50 ms of green: look until a picture catches one.
flashed=0 pixel=
deadline=$((SECONDS + 60))
while ((SECONDS < deadline)); do
  flashed=$((flashed + 1))
  import -window "$strip" "$E2E_WORK/strip.png"
  pixel=$(convert "$E2E_WORK/strip.png" -crop 1x1+120+26 +repage -depth 8 -format '%[hex:p{0,0}]' info:-)
  [ "$pixel" != 008000 ] || break
done
[ "$pixel" = 008000 ] || e2e_fail "no green flash seen in $flashed pictures over 60 s; the last was $pixel"
[ -z "$flash_shot" ] || cp "$E2E_WORK/strip.png" "$flash_shot"
# Green everywhere, the words' backgrounds included; the letters still lime; no black left.
colours=$(e2e_colours_in "$E2E_WORK/strip.png" 0 0 332 29)
grep -q -i '^00FF00$' <<<"$colours" || e2e_fail "no lime letters during the flash:" $colours
! grep -q '^000000$' <<<"$colours" || e2e_fail "black left in the strip during the flash:" $colours

open_menu
choose 4 # "Закрыть"
e2e_wait_end "$blink_pid"
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "vocblink ended with status $E2E_STATUS"
echo "vocblink e2e: passed (flash seen at picture $flashed)"
