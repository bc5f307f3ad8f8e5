#!/usr/bin/env bash
# The Debian package passes lintian without errors (its warnings are printed), and the desktop
# entries and the AppStream metainfo it installs pass their validators.
# Usage: package_checks.sh OUT   (what package_build.sh made)
set -euo pipefail
out=$1
debs=("$out"/vocab-kit_*.deb)
status=0
# lintian's notice about running as root is left out of what it reports.
lint_status=0
report=$(lintian --fail-on error --tag-display-limit 0 "${debs[0]}" 2>&1) || lint_status=$?
grep -v 'running with root privileges' <<<"$report" || true
[ "$lint_status" = 0 ] || { echo "FAIL: lintian reports errors" >&2; status=1; }
for entry in "$out"/root/usr/share/applications/*.desktop; do
  report=$(desktop-file-validate "$entry" 2>&1) || status=1
  [ -z "$report" ] || { echo "FAIL: desktop-file-validate $entry: $report" >&2; status=1; }
done
appstreamcli validate --no-net --strict "$out"/root/usr/share/metainfo/*.metainfo.xml || status=1
[ "$status" = 0 ] && echo "package checks: passed"
exit "$status"
