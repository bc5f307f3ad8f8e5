#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vocabulary kit developers
# SPDX-License-Identifier: GPL-3.0-or-later

# End-to-end test of the installed kit, as a new user meets it: the unpacked package (anywhere:
# the install is relocatable), HOME an empty directory and the current directory, and each
# program started as its desktop entry starts it, under Xvfb with openbox. No message box comes
# up; the editor shows the sample words; the strips show a pair, the picture strip on one of the
# installed pictures. A change made in the first run (the flash switched on) is in the base at
# the second start, and a user's own alias.dat is never replaced. Then voctool autostart's login
# entries, --help, and the error box when the working directory cannot be made.
# Usage: package_e2e_test.sh OUT   (what package_build.sh made)
source "$(dirname "$0")/../tests/e2e/harness.sh"
root=$1/root
e2e_begin

export HOME=$E2E_WORK/home
mkdir "$HOME"
unset XDG_DATA_HOME XDG_CONFIG_HOME VOCAB_ALIASES
kit=$HOME/.local/share/vocab
voctool=$root/usr/bin/voctool

# start_from_menu NAME TITLE: starts the unpacked program with the command line of its desktop
# entry, in HOME, and waits for its window titled TITLE. A box from the start-up would come up
# before the window (and keep it from showing). Sets PID, WIN, the client's X and Y, and SHOT,
# the file the checks take their screenshots into.
start_from_menu() {
  local exec program args
  exec=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/$1.desktop")
  read -r program args <<<"$exec"
  # shellcheck disable=SC2086 # the entry's arguments are words
  e2e_start "$HOME" "$root/usr/bin/$program" $args
  PID=$E2E_PID
  WIN=$(e2e_window "$2")
  read -r X Y _ _ < <(e2e_client_geometry "$WIN")
  SHOT=$E2E_WORK/$1.png
}

# alone: the program shows its main window and nothing else, no message box.
alone() {
  local count
  count=$(xdotool search --onlyvisible --pid "$PID" 2>/dev/null | wc -l)
  [ "$count" = 1 ] || e2e_fail "$count visible windows, not the main window alone (a message box?)"
}

# eventually SECONDS MESSAGE COMMAND...: runs COMMAND every 0.2 s until it succeeds, as a window
# paints or a file is written when the machine gets to it; fails with MESSAGE after SECONDS.
eventually() {
  local seconds=$1 message=$2 _
  shift 2
  for _ in $(seq $((seconds * 5))); do
    "$@" && return 0
    sleep 0.2
  done
  e2e_fail "$message"
}

# grid_shows_words: sample words in black on the browse mode's grey, where an empty grid has no
# letters, in the editor's first rows.
grid_shows_words() {
  e2e_screenshot "$SHOT"
  [ "$(convert "$SHOT" -crop "480x60+$((X + 30))+$((Y + 108))" +repage -colorspace Gray \
    -threshold 30% -negate -format '%[fx:int(mean*w*h+0.5)]' info:)" -gt 100 ]
}

# pair_on_installed_picture: the picture strip's labels hold a pair, navy and maroon, over one
# of the installed pictures (compared at the strip's left edge, where no label covers it).
pair_on_installed_picture() {
  local picture difference
  e2e_screenshot "$SHOT"
  e2e_colours_in "$SHOT" $((X + 8)) $((Y + 45)) 60 24 | e2e_has_colour 0 0 128 || return 1
  e2e_colours_in "$SHOT" $((X + 248)) $((Y + 45)) 60 24 | e2e_has_colour 128 0 0 || return 1
  convert "$SHOT" -crop "6x38+$((X + 1))+$((Y + 31))" +repage "$E2E_WORK/edge.png"
  for picture in "$root"/usr/share/vocab/shapes/*.jpg; do
    convert "$picture" -crop 6x38+0+1 +repage "$E2E_WORK/picture_edge.png"
    difference=$(compare -metric AE -fuzz 8% "$E2E_WORK/edge.png" "$E2E_WORK/picture_edge.png" null: 2>&1) || true
    [ "${difference%% *}" = 0 ] && return 0
  done
  return 1
}

# pair_in_lime: the flash strip's words in lime.
pair_in_lime() {
  e2e_screenshot "$SHOT"
  e2e_colours_in "$SHOT" $((X + 8)) "$Y" 60 24 | grep -q -i '^00FF00$' &&
    e2e_colours_in "$SHOT" $((X + 152)) "$Y" 60 24 | grep -q -i '^00FF00$'
}

menu_is_open() { [ "$(xdotool search --onlyvisible --pid "$PID" 2>/dev/null | wc -l)" -ge 2 ]; }
flash_is_on() { [ "$(sqlite3 "$kit/base/blum.db" 'SELECT Bl FROM blum')" = Y ]; }

# end_program WIN PID: closes the window as its close box does and waits for the end.
end_program() {
  e2e_key "$1" alt+F4
  e2e_wait_end "$2" 20
  [ "$E2E_STATUS" = 0 ] || e2e_fail "the program ended with status $E2E_STATUS"
}

# The editor's first start lays out the working directory and shows the sample words.
start_from_menu vocedit 'Vocedit -- обучающая база'
[ -f "$kit/alias.dat" ] || e2e_fail "no working directory $kit"
[ "$(ls "$kit/shapes" | wc -l)" = 32 ] || e2e_fail "not 32 pictures in $kit/shapes"
records=$("$voctool" export "$kit/base" | wc -l)
[ "$records" -gt 100 ] || e2e_fail "the base holds $records records, not the sample list"
eventually 10 "the editor's grid shows no words" grid_shows_words
alone
end_program "$WIN" "$PID"

# The picture strip: a pair over one of the installed pictures.
start_from_menu vocstrip Vocstrip
eventually 10 "no word pair on an installed picture" pair_on_installed_picture
alone
end_program "$WIN" "$PID"

# The flash strip: a pair in lime; the flash switched on from its menu is written to the base.
start_from_menu vocblink Vocblink
eventually 10 "no word pair in lime" pair_in_lime
alone
e2e_pointer_to $((X + 120)) $((Y + 26))
xdotool click 3
eventually 10 "no menu on a right click" menu_is_open
xdotool key Down Down Return # "Добавить мерцание"
eventually 10 "the flash was not switched on" flash_is_on
end_program "$WIN" "$PID"

# The second start finds the same base, with the change, and changes nothing in the directory.
before=$(cd "$kit" && find . -path ./base -prune -o -type f -print0 | sort -z | xargs -0 md5sum)
start_from_menu vocblink Vocblink
eventually 10 "no word pair in lime at the second start" pair_in_lime
alone
flash_is_on || e2e_fail "the second start lost the flash"
[ "$("$voctool" export "$kit/base" | wc -l)" = "$records" ] || e2e_fail "the second start has another base"
end_program "$WIN" "$PID"
after=$(cd "$kit" && find . -path ./base -prune -o -type f -print0 | sort -z | xargs -0 md5sum)
[ "$before" = "$after" ] || e2e_fail "the second start changed the working directory"

# A user's own alias.dat is kept: the strip then reads the base it names, not a sample.
mine=$E2E_WORK/mine
"$voctool" create "$mine" >/dev/null
printf '1\tzeppelin\tдирижабль\t\n' >"$E2E_WORK/one.tsv"
"$voctool" import "$mine" "$E2E_WORK/one.tsv" >/dev/null
printf '%s\r\n' "$mine" >"$kit/alias.dat"
start_from_menu vocblink Vocblink
eventually 10 "no word pair in lime from the user's base" pair_in_lime
alone
[ "$(cat "$kit/alias.dat")" = "$(printf '%s\r' "$mine")" ] || e2e_fail "the user's alias.dat was replaced"
[ "$("$voctool" export "$kit/base" | wc -l)" = "$records" ] || e2e_fail "the sample base was changed"
end_program "$WIN" "$PID"

# The login entries of voctool autostart start the unpacked strips the way the menu does.
"$voctool" autostart on >/dev/null
for strip in vocstrip vocblink; do
  entry=$HOME/.config/autostart/$strip.desktop
  report=$(desktop-file-validate "$entry" 2>&1) || e2e_fail "$entry does not validate: $report"
  [ -z "$report" ] || e2e_fail "desktop-file-validate warns about $entry: $report"
  grep -q -x -F "Exec=\"$root/usr/bin/$strip\" --user-kit" "$entry" || e2e_fail "$entry starts no $strip with --user-kit"
  grep -q -x -F "TryExec=$root/usr/bin/$strip" "$entry" || e2e_fail "$entry does not try for $strip before it starts it"
done

# --help tells of the option, and a working directory that cannot be made is said in a box.
"$root/usr/bin/vocstrip" --help | grep -q -- '--user-kit' || e2e_fail "vocstrip --help says nothing of --user-kit"
XDG_DATA_HOME=/dev/null/data e2e_start "$HOME" "$root/usr/bin/vocstrip" --user-kit
box_pid=$E2E_PID
box=$(e2e_window Vocstrip)
e2e_key "$box" Return
e2e_wait_end "$box_pid" 20
[ "$E2E_STATUS" = 1 ] || e2e_fail "vocstrip without a working directory ended with $E2E_STATUS, not 1"
echo "package e2e: passed"
