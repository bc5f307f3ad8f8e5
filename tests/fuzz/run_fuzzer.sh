#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vocabulary kit developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Fuzzes FUZZER for SECONDS from a fresh copy of the seed corpus, so the committed seeds stay as
# they are and what the run finds stays in RUN_DIR; an input that crashes is left there as crash-*.
# Usage: run_fuzzer.sh FUZZER SEED_DIR RUN_DIR SECONDS
set -euo pipefail
fuzzer=$1 seeds=$2 run=$3 seconds=$4
rm -rf "$run"
mkdir -p "$run/corpus"
cp "$seeds"/* "$run/corpus/"
cd "$run"
exec "$fuzzer" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
  -artifact_prefix="$run/" corpus
