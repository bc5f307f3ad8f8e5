#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vocabulary kit developers
# SPDX-License-Identifier: GPL-3.0-or-later

# End-to-end test of the programs on a server base (harness.sh): a database on the run's private
# PostgreSQL server, made a word base by `voctool create` through an alias, holds one pair;
# vocblink and vocedit run on it from one working directory whose alias.dat names the alias. A
# pair typed in the editor is on the server at once and in the strip at a later tick.
# Usage: server_base_e2e_test.sh VOCEDIT VOCBLINK VOCTOOL READ.ME SERVER_STATE_FILE
# Exits with 77 (skipped) where the run has no server.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/server_harness.sh"
vocedit=$1 vocblink=$2 voctool=$3 readme=$4 state=$5

server=$(cat "$state")
case $server in
  skip=*) echo "server base e2e: skipped: ${server#skip=}"; exit 77 ;;
  socket=*) socket=${server#socket=} ;;
  *) e2e_fail "no test server: $state says '$server'" ;;
esac
psql=$(command -v psql || ls /usr/lib/postgresql/*/bin/psql | sort -V | tail -n 1)
database=vocab_e2e_$$
sql() { "$psql" -X -q -A -t "host=$socket port=5432 user=vocab dbname=$1" -c "$2"; }

e2e_begin
sql postgres "CREATE DATABASE $database"
export VOCAB_ALIASES=$E2E_WORK/aliases.ini
printf '[aliases]\nclassroom="postgresql:///%s?host=%s&port=5432&user=vocab"\n' "$database" "$socket" >"$VOCAB_ALIASES"
server_run_directory classroom "$readme" "$voctool"
# A first pair, as any other client of the server would add it.
sql "$database" "INSERT INTO enru (\"Npp\", \"Eword\", \"Rword\") VALUES (1, 'ox', 'бык')"

e2e_start "$E2E_WORK/run" "$vocblink"
strip=$(e2e_window Vocblink)
read -r X Y _ _ < <(e2e_client_geometry "$strip")

e2e_wait_for 20 "the strip showing ox" shows short

# The editor: "Input Dates", a pair typed after the last record, "End Input" (see e2e_test.sh
# of the editor for the places).
e2e_start "$E2E_WORK/run" "$vocedit"
editor_pid=$E2E_PID
editor=$(e2e_window 'Vocedit -- обучающая база')
type_long_pair "$editor"
e2e_click "$editor" 125 20

on_server() {
  local rows
  rows=$(sql "$database" 'SELECT "Npp", "Eword", "Rword" FROM enru ORDER BY id' | tr '\n' ' ')
  [ "$rows" = "1|ox|бык 2|WWWWWWWW|ЖЖЖЖЖЖЖЖ " ] && return 0
  echo "the server holds: $rows"
  return 1
}
e2e_wait_for 15 "the typed pair on the server" on_server
# Two pairs: the strip shows the other one at every tick (every 10 s).
e2e_wait_for 40 "the strip showing the typed pair" shows long

e2e_click "$editor" 480 24
e2e_wait_end "$editor_pid"
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "vocedit ended with status $E2E_STATUS"
sql postgres "DROP DATABASE $database WITH (FORCE)"
echo "server base e2e: passed"
