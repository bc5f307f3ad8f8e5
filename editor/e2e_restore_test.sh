#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vocabulary kit developers
# SPDX-License-Identifier: GPL-3.0-or-later

# End-to-end test of a restore under a running editor (Xvfb with openbox, xdotool): vocedit in
# input mode with a change begun in the first record; `voctool restore` must refuse and change
# nothing. After End Input the restore goes in, the reconnect shows the restored words, and what
# the user types then lands in them.
# Usage: e2e_restore_test.sh VOCEDIT VOCTOOL WORDS.TSV READ.ME [SCREENSHOT]
vocedit=$1 voctool=$2 words=$3 readme=$4 screenshot=${5:-}
E2E_SCREEN=1280x1024x24
source "$(dirname "$0")/../tests/e2e/harness.sh"
e2e_begin

e2e_program_directory "$voctool" "$words" "$readme"
"$voctool" create "$E2E_WORK/other" >/dev/null
printf '1\tcat\tкот\t\n2\tdog\tсобака\t\n3\tfox\tлиса\t\n' | "$voctool" import "$E2E_WORK/other" - >/dev/null
"$voctool" backup "$E2E_WORK/other" "$E2E_WORK/copy.db" >/dev/null

# A record lock of another program on the base's side file, as /proc/locks shows it.
record_locked() {
  local inode
  inode=$(stat -c %i "$E2E_WORK/base/enru.db-lock" 2>/dev/null) || return 1
  grep -q -E "OFDLCK +ADVISORY +WRITE +[0-9-]+ +[0-9a-f]+:[0-9a-f]+:$inode " /proc/locks
}

exported() { "$voctool" export "$E2E_WORK/base"; }

title='Vocedit -- обучающая база'
e2e_start "$E2E_WORK/run" "$vocedit"
editor_pid=$E2E_PID
editor=$(e2e_window "$title")

# Client places: "Input Dates" 45,20; "End Input" 125,20; "Переконнект" 480,60; "EXIT" 480,24;
# the first record's English word at 150,115.
e2e_click "$editor" 45 20
e2e_click "$editor" 150 115
e2e_type "$editor" 'motherX'
e2e_wait_for 20 "the editor's record lock" record_locked

refused=$("$voctool" restore "$E2E_WORK/base" "$E2E_WORK/copy.db" 2>&1) &&
  e2e_fail "restore under a change begun: $refused"
grep -q 'is being edited in another program (vocedit in input mode): end input there first' <<<"$refused" ||
  e2e_fail "restore said: $refused"
grep -q -P '^1\tmother\tмать\t' <<<"$(exported)" || e2e_fail "the base changed under the refused restore"

e2e_click "$editor" 125 20
mother_written() { grep -q -P '^1\tmotherX\tмать\t' <<<"$(exported)"; }
e2e_wait_for 20 "motherX in the table file after End Input" mother_written
unlocked() { ! record_locked; }
e2e_wait_for 20 "the record lock let go after End Input" unlocked

restored=$("$voctool" restore "$E2E_WORK/base" "$E2E_WORK/copy.db" 2>&1) || e2e_fail "restore after End Input: $restored"
[ "$(exported | wc -l)" -eq 3 ] || e2e_fail "the restored base holds $(exported | wc -l) records, not 3"
ls "$E2E_WORK/base"/enru.db.before-restore-* >/dev/null || e2e_fail "the old table was not kept"

e2e_click "$editor" 480 60
box=$(e2e_window 'Vocedit')
e2e_key "$box" Return
# End Input left the editor browsing: input mode again, on the words it now shows.
e2e_click "$editor" 45 20
e2e_click "$editor" 150 115
e2e_type "$editor" 'catY'
e2e_key "$editor" Down
cat_written() {
  local now; now=$(exported)
  [ "$now" = "$(printf '1\tcatY\tкот\t\n2\tdog\tсобака\t\n3\tfox\tлиса\t')" ] && return 0
  echo "$now"; return 1
}
e2e_wait_for 20 "catY over cat in the restored words" cat_written
e2e_settled_screenshot "$E2E_WORK/restored.png"
[ -z "$screenshot" ] || cp "$E2E_WORK/restored.png" "$screenshot"

e2e_click "$editor" 125 20
sleep 0.3
e2e_click "$editor" 480 24
e2e_wait_end "$editor_pid"
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "vocedit ended with status $E2E_STATUS"
echo "restore e2e: passed"
