#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vocabulary kit developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs every shell block of the kit's Markdown pages that is marked runnable (its fence opens
# with ```sh runnable), each with bash -e in a scratch directory of its own, as a new user would
# type it: a home and XDG directories of its own, the built programs on PATH under their
# installed names, Qt's offscreen platform, no display, no server, nothing on standard input.
# A block that fails is named by its page and the line of the command that failed, with what
# the block printed. A tree with no runnable block at all fails too, so a renamed marker cannot
# quietly turn the test off.
# Usage: runnable_blocks_test.sh PROGRAM_DIRS TOP
#   PROGRAM_DIRS  the folders of the built programs, separated by colons
#   TOP           the source tree whose pages are read (build directories left out)
set -uo pipefail
[ $# = 2 ] || { echo "usage: $0 PROGRAM_DIRS TOP" >&2; exit 2; }
program_dirs=$1
top=$(cd "$2" && pwd) || exit 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# blocks PAGE: writes each runnable block of PAGE to $work/blocks/N.sh, with the page's line of
# the block's first command in N.line. An unclosed block is reported and fails.
blocks_found=0
failures=0
extract() {
  local page=$1
  rm -rf "$work/blocks" && mkdir "$work/blocks"
  awk -v out="$work/blocks" -v page="$page" '
    function close_block() { close(file); close(out "/" count ".line") }
    !inside && /^[ \t]*```sh runnable[ \t]*$/ {
      inside = 1; count++; indent = index($0, "`") - 1
      file = out "/" count ".sh"; print NR + 1 > (out "/" count ".line"); printf "" > file; next
    }
    inside && /^[ \t]*```[ \t]*$/ { inside = 0; close_block(); next }
    inside { print substr($0, indent + 1) > file }
    END { if (inside) { print page ":" NR ": the runnable block is not closed" > "/dev/stderr"; exit 1 } }
  ' "$page"
}

# run PAGE BLOCK: runs one block in a scratch directory of its own; on a failure says where.
run() {
  local page=$1 block=$2 first scratch status
  first=$(cat "${block%.sh}.line")
  scratch=$(mktemp -d "$work/run.XXXXXX")
  mkdir -p "$scratch/home/.config" "$scratch/home/.local/share" "$scratch/home/.local/state" \
    "$scratch/home/.cache" "$scratch/runtime" "$scratch/cwd"
  chmod 700 "$scratch/runtime"
  # The trap names the block's own line: the script's line 1 is the trap itself.
  {
    printf "trap 'status=\$?; echo \"%s:\$((LINENO + %d)): exit status \$status of: \$BASH_COMMAND\" >&2' ERR\n" \
      "${page#"$top"/}" "$((first - 2))"
    cat "$block"
  } >"$scratch/block.sh"
  (cd "$scratch/cwd" && env -i PATH="$program_dirs:/usr/local/bin:/usr/bin:/bin" \
    HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" \
    XDG_DATA_HOME="$scratch/home/.local/share" XDG_STATE_HOME="$scratch/home/.local/state" \
    XDG_CACHE_HOME="$scratch/home/.cache" XDG_RUNTIME_DIR="$scratch/runtime" \
    LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen \
    ${ASAN_OPTIONS+ASAN_OPTIONS="$ASAN_OPTIONS"} ${LSAN_OPTIONS+LSAN_OPTIONS="$LSAN_OPTIONS"} \
    timeout 120 bash -e "$scratch/block.sh" </dev/null >"$scratch/output" 2>&1)
  status=$?
  if [ "$status" != 0 ]; then
    grep -q "^${page#"$top"/}:" "$scratch/output" ||
      echo "${page#"$top"/}:$first: the block ended with status $status" >>"$scratch/output"
    echo "FAIL: the runnable block at ${page#"$top"/}:$first:"
    sed 's/^/  | /' "$scratch/output"
    failures=$((failures + 1))
  fi
}

while IFS= read -r -d '' page; do
  extract "$page" || { failures=$((failures + 1)); continue; }
  for block in "$work"/blocks/*.sh; do
    [ -e "$block" ] || continue
    blocks_found=$((blocks_found + 1))
    run "$page" "$block"
  done
done < <(find "$top" -path "$top/build*" -prune -o -path "$top/.git" -prune -o -name '*.md' -type f -print0 | sort -z)

if [ "$blocks_found" = 0 ]; then
  echo "FAIL: no block marked \`\`\`sh runnable in the pages under $top"
  exit 1
fi
[ "$failures" = 0 ] || exit 1
echo "runnable blocks: $blocks_found passed"
