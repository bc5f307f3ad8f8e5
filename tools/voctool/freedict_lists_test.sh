#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vocabulary kit developers
# SPDX-License-Identifier: GPL-3.0-or-later

# voctool import over real word lists: Debian's FreeDict English-Russian dictionary (dictd
# format) turned into the lists people bring, each imported into a new base and exported again.
# A list that imports must come back record for record; a mixed-encoding list must be refused
# with nothing imported.
# Usage: freedict_lists_test.sh VOCTOOL [DICT.dz]
set -euo pipefail
voctool=$1
dictionary=${2:-/usr/share/dictd/freedict-eng-rus.dict.dz}
if [ ! -r "$dictionary" ]; then
  echo "SKIP: $dictionary is missing (Debian package dict-freedict-eng-rus)"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() { echo "FAIL: $*" >&2; exit 1; }

# The dictionary's entries follow its header: "headword /pronunciation/", then one line a sense.
# Senses are joined with ", " so that every separator below can carry them.
zcat "$dictionary" | awk '
  /^http:\/\/freedict\.org\/$/ { body = 1; next }
  !body { next }
  /^.* \/[^\/]*\/$/ {
    if (english != "") print n++ "\t" english "\t" russian "\t[" sound "]"
    english = $0; sub(/ \/[^\/]*\/$/, "", english)
    sound = $0; sub(/^.* \//, "", sound); sub(/\/$/, "", sound)
    russian = ""; next
  }
  { russian = (russian == "" ? $0 : russian ", " $0) }
  END { if (english != "") print n "\t" english "\t" russian "\t[" sound "]" }' >words.tsv
records=$(wc -l <words.tsv)
[ "$records" -gt 1000 ] || fail "only $records records read from $dictionary"

# imports NAME FILE [OPTIONS...]: a new base NAME with FILE imported.
imports() {
  local name=$1 file=$2
  shift 2
  "$voctool" create "$name" >/dev/null
  "$voctool" import "$@" "$name" "$file" >/dev/null || fail "$file: import refused"
}
# same NAME EXPECTED: the base NAME holds exactly the records of EXPECTED (its export in NAME.out).
same() {
  "$voctool" export "$1" >"$1.out"
  cmp -s "$1.out" "$2" || fail "$1: the base differs from $2: $(diff "$1.out" "$2" | head -n 4)"
}

imports utf8 words.tsv
same utf8 words.tsv

# updates NAME FILE SUMMARY: import --update of FILE into NAME says SUMMARY first.
updates() {
  local out
  out=$("$voctool" import --update "$1" "$2") || fail "$2: update refused"
  [ "${out%%$'\n'*}" = "$3 in $1" ] || fail "$2 onto $1: $(head -n 3 <<<"$out")"
}
# The list onto its own base changes nothing, by number and, without numbers, by word (its
# homonyms and words told apart only by case, "God" and "god", stay as they are).
updates utf8 words.tsv "added 0, changed 0, left $records unchanged"
same utf8 words.tsv
# One real change changes exactly that record.
awk -F'\t' -v OFS='\t' 'NR == 100 { $3 = "исправлено" } { print }' words.tsv >changed.tsv
updates utf8 changed.tsv "added 0, changed 1, left $((records - 1)) unchanged"
same utf8 changed.tsv

# Windows-1251 has no IPA letters: three columns, the records whose words it can hold.
while IFS=$'\t' read -r npp english russian _; do
  line=$(printf '%s\t%s\t%s' "$npp" "$english" "$russian")
  printf '%s' "$line" | iconv -f UTF-8 -t WINDOWS-1251 >/dev/null 2>&1 && printf '%s\t\n' "$line"
done <words.tsv >cp1251.expected
sed 's/\t$//' cp1251.expected | iconv -f UTF-8 -t WINDOWS-1251 | sed 's/$/\r/' >cp1251.txt
imports cp1251 cp1251.txt
same cp1251 cp1251.expected

# Notepad's and Excel's "Unicode text": UTF-16 with a byte-order mark.
{ printf '\xff\xfe'; iconv -f UTF-8 -t UTF-16LE words.tsv; } >utf16.txt
imports utf16 utf16.txt
same utf16 words.tsv

# A Russian-locale spreadsheet: semicolons and a header line.
{ echo 'Npp;English;Russian;Transcription'; tr '\t' ';' <words.tsv; } >semicolons.csv
imports semicolons semicolons.csv
same semicolons words.tsv

# Two columns: numbered from 1 in a new base.
cut -f 2,3 words.tsv >two.tsv
awk -F'\t' '{ print NR "\t" $2 "\t" $3 "\t" }' words.tsv >two.expected
imports two two.tsv
same two two.expected
"$voctool" import --update two two.tsv >two.update || fail "two.tsv: update refused"
grep -q '^added 0, changed 0, left ' two.update || fail "two.tsv onto itself: $(head -n 3 two.update)"
same two two.expected

# A flashcard program's export, with its header lines.
{ printf '#separator:tab\n#html:false\n'; cat words.tsv; } >cards.txt
imports cards cards.txt
same cards words.tsv

# A spreadsheet's CSV as Python's csv module writes it: quoted where a field holds a comma or a
# quote, columns in an order of their own, named in the header line.
if command -v python3 >/dev/null; then
  python3 -c '
import csv, sys
writer = csv.writer(sys.stdout, lineterminator="\r\n")
writer.writerow(["Russian", "Transcription", "English", "Npp"])
for npp, english, russian, sound in csv.reader(sys.stdin, delimiter="\t", quoting=csv.QUOTE_NONE):
    writer.writerow([russian, sound, english, npp])' <words.tsv >python.csv
  grep -q '^"' python.csv || fail "python.csv quotes no field"
  imports python python.csv
  same python words.tsv
else
  echo "python3 is missing: the csv form is not tried"
fi

# One line from a Windows-1251 editor among UTF-8 lines: refused, nothing imported.
{ head -n 20 words.tsv; sed -n 21p cp1251.txt; tail -n +22 words.tsv; } >mixed.txt
"$voctool" create mixed >/dev/null
if "$voctool" import mixed mixed.txt >/dev/null 2>mixed.err; then
  fail "a mixed-encoding list was imported"
fi
grep -q iconv mixed.err || fail "the refusal says nothing of iconv: $(cat mixed.err)"
[ -z "$("$voctool" export mixed)" ] || fail "a refused import left records behind"

echo "PASS: $records FreeDict records in seven forms, updated onto themselves, and the mixed list refused"
