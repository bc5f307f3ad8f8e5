#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vocabulary kit developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The manual pages of the installed kit: man -k vocab lists the four programs' pages once mandb
# has indexed them, and each page names every command and option that its program's --help
# names (voctool's: also every option of each command's own --help). The programs are the
# unpacked package's, run with no display.
# Usage: package_manuals_test.sh OUT   (what package_build.sh made)
set -euo pipefail
root=$1/root
programs=(vocedit vocstrip vocblink voctool)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY
status=0

# The pages indexed as they would be in /usr/share/man, in a manual tree and index of our own.
cp -r "$root/usr/share/man" "$work/man"
echo "MANDB_MAP $work/man $work/cache" >"$work/man_db.conf"
mandb -C "$work/man_db.conf" -q "$work/man"
listed=$(man -C "$work/man_db.conf" -M "$work/man" -k vocab)
for program in "${programs[@]}"; do
  grep -q "^$program (1) " <<<"$listed" || { echo "FAIL: man -k vocab does not list $program(1):"; echo "$listed"; status=1; }
done

# names HELP: the options (-x, --name) of the option lists in HELP and the commands of its
# "Commands:" list, one a line.
names() {
  awk '/^Options:$/ { list = "options"; next } /^Commands:$/ { list = "commands"; next } /^$|^[^ ]/ { list = "" }
       list == "options" && /^  -/ { sub(/^ +/, ""); sub(/  .*/, ""); gsub(/,/, " "); for (i = 1; i <= NF; i++) if ($i ~ /^-/) print $i }
       list == "commands" { print $2 }'
}

for program in "${programs[@]}"; do
  help=$("$root/usr/bin/$program" --help)
  wanted=$(names <<<"$help")
  for command in $(awk '/^Commands:$/ { list = 1; next } list && /^  / { print $2; next } { list = 0 }' <<<"$help"); do
    wanted+=$'\n'$("$root/usr/bin/$program" "$command" --help | names)
  done
  # The page as text: fonts, escaped hyphens and the other escapes of man(7) taken out.
  page=$(zcat "$root/usr/share/man/man1/$program.1.gz" | sed -e 's/\\f[BIRP]//g' -e 's/\\-/-/g' -e 's/\\[,\/&]//g')
  for name in $(sort -u <<<"$wanted"); do
    grep -q -E -e "(^|[^-[:alnum:]])${name}([^-[:alnum:]]|$)" <<<"$page" ||
      { echo "FAIL: $program(1) does not name $name, which $program's help names"; status=1; }
  done
done
[ "$status" = 0 ] && echo "package manuals: passed"
exit "$status"
