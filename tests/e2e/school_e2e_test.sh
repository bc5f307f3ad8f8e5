#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vocabulary kit developers
# SPDX-License-Identifier: GPL-3.0-or-later

# End-to-end test of a school's servers (harness.sh, pg_school.sh): a primary, its streaming
# replica and one alias naming both, written as an administrator writes it. vocblink reads from
# the replica, vocedit writes to the primary. The primary is lost while both run: the strip goes
# on without a box, the editor reports the write it cannot make and keeps the pair pending; once
# the replica is promoted the editor's next "End Input" writes the pair there, and the strip
# shows it at a later tick.
# Usage: school_e2e_test.sh VOCEDIT VOCBLINK VOCTOOL READ.ME PG_SCHOOL.SH
# Exits with 77 (skipped) where the server programs or PgBouncer are not installed.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/server_harness.sh"
vocedit=$1 vocblink=$2 voctool=$3 readme=$4 school=$5

e2e_begin
state=$E2E_WORK/school.state
trap 'status=$?; "$school" stop "$state" >/dev/null 2>&1; e2e_cleanup "$status"' EXIT
"$school" start "$state" >"$E2E_WORK/school.log" 2>&1 || e2e_fail "the school did not start: $(tail -n 5 "$E2E_WORK/school.log")"
if grep -q '^skip=' "$state"; then
  echo "school e2e: skipped: $(sed -n 's/^skip=//p' "$state")"
  exit 77
fi
primary=$(sed -n 's/^primary=//p' "$state")
replica=$(sed -n 's/^replica=//p' "$state")
psql=$(command -v psql || ls /usr/lib/postgresql/*/bin/psql | sort -V | tail -n 1)
sql() { "$psql" -X -q -A -t "host=$1 port=5432 user=vocab dbname=vocab" -c "$2"; }

export VOCAB_ALIASES=$E2E_WORK/aliases.ini
printf '[aliases]\nschool = host=%s,%s port=5432,5432 user=vocab dbname=vocab\n' "$primary" "$replica" >"$VOCAB_ALIASES"
server_run_directory school "$readme" "$voctool"
sql "$primary" "INSERT INTO enru (\"Npp\", \"Eword\", \"Rword\") VALUES (1, 'ox', 'бык')"
[ "$(sql "$primary" 'SELECT pg_is_in_recovery()')" = f ] || e2e_fail "voctool did not write to the primary"
on_replica() {
  local rows
  rows=$(sql "$replica" 'SELECT count(*) FROM enru')
  [ "$rows" = 1 ] && return 0
  echo "the replica holds $rows pairs"
  return 1
}
e2e_wait_for 20 "the pair on the replica" on_replica

e2e_start "$E2E_WORK/run" "$vocblink"
strip_pid=$E2E_PID
strip=$(e2e_window Vocblink)
read -r X Y _ _ < <(e2e_client_geometry "$strip")
strip_windows=$(xdotool search --onlyvisible --pid "$strip_pid" | wc -l)
# A box of the strip's would be another visible window of its process; a box stays until it is
# dismissed, so a look now and then sees every one.
no_strip_box() {
  local now
  now=$(xdotool search --onlyvisible --pid "$strip_pid" | wc -l)
  [ "$now" -eq "$strip_windows" ] || e2e_fail "the strip shows a box: $(e2e_window_titles)"
}

e2e_wait_for 20 "the strip showing ox" shows short

# The editor: "Input Dates", a pair typed after the last record (see e2e_test.sh of the editor
# for the places); "End Input" comes once the primary is gone.
e2e_start "$E2E_WORK/run" "$vocedit"
editor_pid=$E2E_PID
editor=$(e2e_window 'Vocedit -- обучающая база')
type_long_pair "$editor"

"$school" crash-primary "$state"
# The write the editor cannot make is reported, twice over; the pair stays pending.
for _ in 1 2; do
  e2e_click "$editor" 125 20
  box=$(e2e_window Vocedit 10)
  e2e_key "$box" Return
  e2e_wait_for 5 "the editor's box gone" sh -c "[ \$(xdotool search --onlyvisible --name '^Vocedit\$' | wc -l) -eq 0 ]"
done
# Two ticks of the strip from the replica with the primary gone.
sleep_until=$((SECONDS + 22))
while ((SECONDS < sleep_until)); do no_strip_box; sleep 1; done

"$school" promote-replica "$state"
e2e_click "$editor" 125 20
on_new_primary() {
  local rows
  rows=$(sql "$replica" 'SELECT "Npp", "Eword", "Rword" FROM enru ORDER BY id' | tr '\n' ' ')
  [ "$rows" = "1|ox|бык 2|WWWWWWWW|ЖЖЖЖЖЖЖЖ " ] && return 0
  echo "the new primary holds: $rows (visible windows: $(e2e_window_titles))"
  return 1
}
e2e_wait_for 15 "the typed pair on the promoted replica" on_new_primary
# Two pairs: the strip shows the other one at every tick (every 10 s).
e2e_wait_for 40 "the strip showing the typed pair" shows long
no_strip_box

e2e_click "$editor" 480 24
e2e_wait_end "$editor_pid"
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "vocedit ended with status $E2E_STATUS"
echo "school e2e: passed"
