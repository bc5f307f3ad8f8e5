#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vocabulary kit developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A word base's KVTML export saved by KDE Parley, as a person would (the file opened in Parley,
# Ctrl+S), and imported again gives back the same records, numbers and blank sides included:
# Parley numbers the entries anew from 0 when it saves. Skipped (77) where Parley is not installed.
# Usage: parley_kvtml_e2e_test.sh VOCTOOL WORDS_TSV [SAVED_COPY]
# SAVED_COPY, when given, receives the file Parley saved (how the reader's fixture was made).
voctool=$1
words=$2
saved_copy=${3:-}
command -v parley >/dev/null || { echo "SKIP: parley is not installed"; exit 77; }
source "$(dirname "$0")/harness.sh"
e2e_begin

run=$E2E_WORK/run
mkdir -p "$run" "$E2E_WORK/home" "$E2E_WORK/runtime"
chmod 700 "$E2E_WORK/runtime"
"$voctool" create "$run/a" >/dev/null
"$voctool" import "$run/a" "$words" >/dev/null
"$voctool" export --format kvtml "$run/a" "$run/words.kvtml" >/dev/null

# Parley's settings and state stay in the scratch directory.
HOME=$E2E_WORK/home XDG_CONFIG_HOME=$E2E_WORK/home/.config XDG_DATA_HOME=$E2E_WORK/home/.local/share \
  XDG_RUNTIME_DIR=$E2E_WORK/runtime e2e_start "$run" parley "$run/words.kvtml"

# The document's window, titled "NAME — Parley" (xdotool's search by name misses its UTF-8 title).
parley_window() {
  local id
  for id in $(xdotool search --onlyvisible --class parley 2>/dev/null); do
    [[ "$(xdotool getwindowname "$id")" == *" Parley" ]] && echo "$id" && return 0
  done
  echo "visible windows: $(e2e_window_titles)"
  return 1
}
saved_by_parley() {
  grep -q '<generator>Parley' "$run/words.kvtml" && grep -q '</kvtml>' "$run/words.kvtml" && return 0
  echo "generator: $(grep -o '<generator>[^<]*' "$run/words.kvtml")"
  return 1
}

win=$(e2e_wait_for 60 "Parley's window" parley_window)
e2e_key "$win" ctrl+s
e2e_wait_for 30 "the file saved by Parley" saved_by_parley >/dev/null
[ -z "$saved_copy" ] || cp "$run/words.kvtml" "$saved_copy"
grep -q "<entry id=\"9001\"" "$run/words.kvtml" && e2e_fail "Parley kept the entry ids; this test no longer shows the renumbering"

"$voctool" create "$run/b" >/dev/null
"$voctool" import "$run/b" "$run/words.kvtml" >"$E2E_WORK/import.log" 2>&1 || e2e_fail "import: $(cat "$E2E_WORK/import.log")"
diff <("$voctool" export "$run/a") <("$voctool" export "$run/b") >"$E2E_WORK/diff.log" ||
  e2e_fail "the records differ after Parley's save: $(cat "$E2E_WORK/diff.log")"
echo "PASS: export, Parley's save and import keep $(grep -c . "$words") records"
