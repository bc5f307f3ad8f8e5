#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vocabulary kit developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package from a build directory with CPack and unpacks it, once per test run,
# for the tests that check it: OUT/vocab-kit_*.deb and its files under OUT/root.
# Usage: package_build.sh CPACK BUILD_DIR OUT
set -euo pipefail
cpack=$1 build=$2 out=$3
rm -rf "$out"
mkdir -p "$out"
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log" >&2; exit 1; }
debs=("$out"/vocab-kit_*.deb)
[ -f "${debs[0]}" ] || { echo "FAIL: cpack made no vocab-kit package" >&2; exit 1; }
dpkg-deb -x "${debs[0]}" "$out/root"
echo "built and unpacked $(basename "${debs[0]}")"
