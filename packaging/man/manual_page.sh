#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vocabulary kit developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the manual page of one of the kit's programs from its own --help with help2man, so that
# the page cannot fall behind the program: PAGE.h2m beside this script adds what the help does
# not say (the NAME line, the FILES, SEE ALSO), help_sections.sh the rest of the help. The page is
# compressed without a time stamp, and dated by SOURCE_DATE_EPOCH, so that the package is
# reproducible.
# Usage: manual_page.sh PROGRAM VERSION OUTPUT.1.gz
set -euo pipefail
program=$1 version=$2 output=$3
here=$(dirname "$0")
name=$(basename "$program")
sections=$(mktemp)
trap 'rm -f "$sections" "$output.tmp"' EXIT
"$here/help_sections.sh" "$program" >"$sections"
help2man --no-info --version-string="$version" --include="$here/$name.h2m" --include="$sections" \
  --output="$output.tmp" "$program"
gzip -9 -n -c "$output.tmp" >"$output"
