#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vocabulary kit developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes, for help2man's --include, the parts of a manual page that help2man cannot take from a
# program's --help by itself, taken from that same help so that the page says what the program
# says: the DESCRIPTION (the help's text up to its first paragraph heading, without the exit
# statuses), the EXIT STATUS paragraph, and for a program with commands (a "Commands:" list of
# "PROGRAM COMMAND ARGUMENTS" lines, as voctool has) each command with its own --help: its
# summary, options and arguments.
# Usage: help_sections.sh PROGRAM > PAGE.h2m
set -euo pipefail
program=$1
name=$(basename "$program")

# to_roff: the help text on standard input as man(7) text: backslashes and hyphens escaped, and
# a line that would start with a request made plain.
to_roff() {
  sed -e 's/\\/\\e/g' -e 's/-/\\-/g' -e "s/^[.']/\\\\\&&/"
}

# description: the help's text from its second line up to the first blank line, leaving out the
# "Commands:" list and the exit statuses.
description() {
  awk 'NR == 1 { next } /^$/ { exit }
       /^Commands:$/ { list = 1; next } list && /^  / { next } { list = 0 }
       /^Exit status:/ { rule = 1 } rule { next } { print }'
}

# exit_status: the paragraph that begins "Exit status:", without those words.
exit_status() {
  awk '/^Exit status:/ { rule = 1; sub(/^Exit status: */, "") } /^$/ { rule = 0 } rule { print }'
}

# items HEADING SKIP: the two-column list under HEADING ("Options:", "Arguments:") as .TP
# paragraphs, the name in bold, less the entries whose description matches the pattern SKIP.
# The column of the descriptions is where the first entry's starts; a name too wide for its
# column goes on in that column on the next line.
items() {
  awk -v heading="$1" -v skip="$2" '
    function flush() {
      if (entry != "" && text !~ skip) printf "%s\t%s\n", entry, text
      entry = ""; text = ""
    }
    $0 == heading { inside = 1; column = 0; next }
    !inside { next }
    /^$/ { flush(); inside = 0; next }
    {
      if (!column) { match($0, /^  [^ ]+( [^ ]+)*  +/); column = RLENGTH + 1 }
      left = substr($0, 1, column - 1); right = substr($0, column)
      full = substr(left, column - 2, 1) != " "
      gsub(/^ +| +$/, "", left)
      if (left != "" && right == "" && wide) { entry = entry left; wide = 0; next }
      if (left != "") { flush(); entry = left; text = right; wide = full; next }
      text = text " " right
    }
    END { flush() }' | to_roff | awk -F '\t' '{ sub(/^[.\047]/, "\\\\&&", $2); printf ".TP\n\\fB%s\\fR\n%s\n", $1, $2 }'
}

help=$("$program" --help)
printf "[=DESCRIPTION]\n.PP\n"
description <<<"$help" | to_roff
commands=$(awk -v program="$name" '/^Commands:$/ { list = 1; next } list && $1 == program { print $2; next } { list = 0 }' <<<"$help")
for command in $commands; do
  page=$("$program" "$command" --help)
  usage=$(head -n 1 <<<"$page" | sed -e 's/^Usage: *//' -e 's/ \[options\]//')
  printf '.SS "%s"\n' "$(to_roff <<<"$usage")"
  description <<<"$page" | to_roff
  # Every command takes the help options, which the page names once, among the program's own.
  items "Options:" "^Displays help" <<<"$page"
  items "Arguments:" "^The command\\.$" <<<"$page"
done
status=$(exit_status <<<"$help")
if [ -n "$status" ]; then
  echo "[EXIT STATUS]"
  to_roff <<<"$status"
fi
