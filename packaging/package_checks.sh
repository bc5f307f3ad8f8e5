#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vocabulary kit developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package is lintian clean at every level (errors, warnings, information, pedantic and
# experimental tags), it depends on the libpq that its programs load at run time, and the desktop
# entries and the AppStream metainfo it installs pass their validators.
# Usage: package_checks.sh OUT   (what package_build.sh made)
set -euo pipefail
out=$1
debs=("$out"/vocab-kit_*.deb)
status=0
# Every tag lintian prints is a finding; its notice about running as root and its overridden
# tags (which it leaves out) are not.
lint_status=0
report=$(lintian --fail-on none -EviIL +pedantic --tag-display-limit 0 "${debs[0]}" 2>&1) || lint_status=$?
[ "$lint_status" = 0 ] || { echo "FAIL: lintian did not run: $report" >&2; status=1; }
tags=$(grep -E '^[EWIPX]: ' <<<"$report" || true)
[ -z "$tags" ] || { echo "FAIL: lintian reports:" >&2; echo "$tags" >&2; status=1; }
# The store loads libpq at run time, out of dpkg-shlibdeps' sight: the package must name it.
depends=$(dpkg-deb --field "${debs[0]}" Depends)
grep -Eq '(^|, )libpq5( |,|$)' <<<"$depends" ||
  { echo "FAIL: the package does not depend on libpq5: Depends: $depends" >&2; status=1; }
for entry in "$out"/root/usr/share/applications/*.desktop; do
  report=$(desktop-file-validate "$entry" 2>&1) || status=1
  [ -z "$report" ] || { echo "FAIL: desktop-file-validate $entry: $report" >&2; status=1; }
done
appstreamcli validate --no-net --strict "$out"/root/usr/share/metainfo/*.metainfo.xml || status=1
[ "$status" = 0 ] && echo "package checks: passed"
exit "$status"
