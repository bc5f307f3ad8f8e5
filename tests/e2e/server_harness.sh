# SPDX-FileCopyrightText: 2026 The vocabulary kit developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The steps the end-to-end tests on a server base share (sourced after harness.sh).

# A working directory $E2E_WORK/run whose alias.dat names ALIAS, with READ.ME, and the word base
# made on the server by VOCTOOL create through that alias ($VOCAB_ALIASES names it).
server_run_directory() {
  local alias=$1 readme=$2 voctool=$3
  mkdir "$E2E_WORK/run"
  printf '%s\r\n' "$alias" >"$E2E_WORK/run/alias.dat"
  cp "$readme" "$E2E_WORK/run/read.me"
  "$voctool" create "$alias" >/dev/null
}

# Which pair the strip shows, by the lime letters of its English word: "ox" (short) ends within
# 40 pixels of the word's left edge, "WWWWWWWW" (long) reaches far beyond. X and Y are the
# strip's client origin.
shows() {
  local shot=$E2E_WORK/screen.png near far
  e2e_screenshot "$shot"
  near=$(e2e_colours_in "$shot" $((X + 8)) "$Y" 40 24 | grep -c -i '^00FF00$' || true)
  far=$(e2e_colours_in "$shot" $((X + 60)) "$Y" 80 24 | grep -c -i '^00FF00$' || true)
  case $1 in
    short) [ "$near" -gt 0 ] && [ "$far" -eq 0 ] && return 0 ;;
    long) [ "$far" -gt 0 ] && return 0 ;;
  esac
  echo "lime near the word's start: $near, far from it: $far"
  return 1
}

# In the editor's window EDITOR: "Input Dates", and the pair 2 WWWWWWWW ЖЖЖЖЖЖЖЖ typed after the
# last record (see e2e_test.sh of the editor for the places); "End Input" is the caller's.
type_long_pair() {
  local editor=$1
  e2e_click "$editor" 45 20
  e2e_click "$editor" 150 115
  e2e_key "$editor" ctrl+End Down Home
  e2e_type "$editor" '2'
  e2e_key "$editor" Tab
  e2e_type "$editor" 'WWWWWWWW'
  e2e_key "$editor" Tab
  e2e_type "$editor" 'ЖЖЖЖЖЖЖЖ'
}
