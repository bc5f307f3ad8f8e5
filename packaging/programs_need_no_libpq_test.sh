#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vocabulary kit developers
# SPDX-License-Identifier: GPL-3.0-or-later

# No program of the kit names libpq among the libraries it needs (its NEEDED entries): the store
# loads libpq itself when a server base is first opened, so that a directory base starts without
# it and the programs start where libpq is not installed.
# Usage: programs_need_no_libpq_test.sh PROGRAM...
set -euo pipefail
status=0
for program in "$@"; do
  needed=$(readelf --dynamic --wide "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p')
  # A program that needs nothing read would pass for the wrong reason: every one needs Qt.
  grep -q '^libQt6Core\.so' <<<"$needed" ||
    { echo "FAIL: no NEEDED entries read from $program" >&2; status=1; continue; }
  if grep '^libpq\.so' <<<"$needed" >&2; then
    echo "FAIL: $program needs libpq (above)" >&2
    status=1
  fi
done
[ "$status" = 0 ] && echo "programs need no libpq: $#"
exit "$status"
