#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vocabulary kit developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The runnable blocks' test on pages made here: a failing block is named by its page and the
# line of the command that failed, with what it printed; unmarked blocks are not run; a block
# runs in a home of its own; a tree with no runnable block fails.
# Usage: runnable_blocks_self_test.sh RUNNABLE_BLOCKS_TEST
set -uo pipefail
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; sed 's/^/  | /' "$work/output"; failures=$((failures + 1)); }

mkdir -p "$work/tree/docs" "$work/tree/build-x"
cat >"$work/tree/README.md" <<'PAGE'
# A page

```sh
false   # not marked: never run
```

```sh runnable
touch ~/made-here
case "$HOME" in "$PWD"/*) exit 1 ;; esac   # the home is not the working directory
```
PAGE
cat >"$work/tree/docs/bad.md" <<'PAGE'
# Another page

- a list:

  ```sh runnable
  echo "said before the failure"
  false
  echo "never said"
  ```
PAGE
cat >"$work/tree/build-x/skipped.md" <<'PAGE'
```sh runnable
false
```
PAGE

"$script" /nonexistent "$work/tree" >"$work/output" 2>&1
status=$?
[ "$status" = 1 ] || fail "a failing block: status $status, not 1"
grep -q -F "docs/bad.md:7: exit status 1 of: false" "$work/output" || fail "the failing command is not named by its line"
grep -q -F "said before the failure" "$work/output" || fail "the failing block's output is not shown"
grep -q -F "never said" "$work/output" && fail "bash -e went on after the failure"
grep -q "README.md" "$work/output" && fail "a passing block or an unmarked one is reported"
grep -q "skipped.md" "$work/output" && fail "a page in a build directory is read"
[ -e "$HOME/made-here" ] && fail "a block wrote into the test's own home"

rm "$work/tree/docs/bad.md" "$work/tree/README.md"
"$script" /nonexistent "$work/tree" >"$work/output" 2>&1
[ $? = 1 ] || fail "a tree without runnable blocks passes"

[ "$failures" = 0 ] || exit 1
echo "runnable blocks' test: passed"
