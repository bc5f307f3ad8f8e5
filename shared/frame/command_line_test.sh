#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vocabulary kit developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The programs' command line on the real binaries, with no display at all: --help prints the
# help and ends with 0, a wrong command line is refused with the usage line and 2, and neither
# needs a window system (a GUI application object would abort without one).
# Usage: command_line_test.sh VOCEDIT VOCSTRIP VOCBLINK
set -uo pipefail
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# check PROGRAM STATUS STREAM TEXT ARGS...: PROGRAM ARGS ends with STATUS and writes TEXT (a fixed
# string, one line) to STREAM (out or err), and nothing to the other stream.
check() {
  local program=$1 status=$2 stream=$3 text=$4 got other
  shift 4
  (cd "$work" && "$program" "$@" >"$work/out" 2>"$work/err" </dev/null)
  got=$?
  other=$([ "$stream" = out ] && echo err || echo out)
  if [ "$got" != "$status" ] || ! grep -q -F -x -e "$text" "$work/$stream" || [ -s "$work/$other" ]; then
    echo "FAIL: $(basename "$program") $*: status $got (not $status), std$stream lacks '$text' or std$other has more:"
    sed 's/^/  out: /' "$work/out"
    sed 's/^/  err: /' "$work/err"
    failures=$((failures + 1))
  fi
}

for program in "$@"; do
  name=$(basename "$program")
  check "$program" 0 out "Usage: $name [options]" --help
  check "$program" 0 out "  -h, --help  Shows this help." -h
  check "$program" 0 out "Usage: $name [options]" -platform xcb --user-kit --help
  check "$program" 2 err "$name: Unknown option 'bogus'." --bogus
  check "$program" 2 err "Usage: $name [options]" --bogus
  check "$program" 2 err "Usage: $name [options]" -platform xcb --user-kit --bogus
  check "$program" 2 err "$name: Unexpected argument 'alias.dat'." alias.dat
  check "$program" 2 err "$name: Missing value after '-style'." -style
done
[ "$failures" = 0 ] || exit 1
echo "command line: passed"
