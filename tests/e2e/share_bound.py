#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The vocabulary kit developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Checks that the known words came at most as often as their Leitner boxes let them.

In the learning mode a tick chooses a box with the chance of its weight times its words, then a
word of it; a known word's share of the ticks is therefore at most

    p = W / (W + 64 * new),   W = the sum of the known words' weights,

whatever came before (the rule against a repeat only takes chances from the word shown last), up
to the rare ends of the draw's bounded retries (a box 1 draw whose 16 positions all hit a known
word or the last one, eight box choices in a row that cannot be used), far below 1e-8 in a base
of 20 words of which 5 are known: they are added to p. The number of known words among TICKS
draws is then at most a binomial count of TICKS draws of chance p, and the bound is the least
count that such a count passes with a chance of at most FALSE_FAILURE: the check fails by
chance at most that often.

Usage: share_bound.py WORDS KNOWN DRAWN
  WORDS  how many words the base holds
  KNOWN  a file of "WORD<TAB>BOX" lines, the known words (box 2 and up)
  DRAWN  a file of the English words shown, one a line
Exits 1, saying so, when more known words were drawn than the bound."""

import math
import sys

WEIGHTS = {1: 64, 2: 16, 3: 4, 4: 2, 5: 1}
RETRY_ENDS = 1e-8
# At most one false failure in a million runs.
FALSE_FAILURE = 1e-6


def upper_tail(n, p, k):
    """The chance that a binomial count of N draws of chance P is more than K."""
    return sum(math.comb(n, i) * p**i * (1 - p) ** (n - i) for i in range(k + 1, n + 1))


def bound(n, p):
    """The least K whose upper tail is at most FALSE_FAILURE."""
    k = 0
    while upper_tail(n, p, k) > FALSE_FAILURE:
        k += 1
    return k


def main():
    words = int(sys.argv[1])
    with open(sys.argv[2], encoding="utf-8") as f:
        known = dict(line.rstrip("\n").split("\t") for line in f if line.strip())
    with open(sys.argv[3], encoding="utf-8") as f:
        drawn = [line.rstrip("\n") for line in f]
    weight = sum(WEIGHTS[int(box)] for box in known.values())
    p = weight / (weight + WEIGHTS[1] * (words - len(known))) + RETRY_ENDS
    n = len(drawn)
    limit = bound(n, p)
    seen = sum(1 for word in drawn if word in known)
    print(
        f"{seen} of {n} ticks showed one of the {len(known)} known words "
        f"(share {p:.3f}, bound {limit}; every word as likely would give {n * len(known) / words:.0f})"
    )
    return 0 if seen <= limit else 1


if __name__ == "__main__":
    sys.exit(main())
