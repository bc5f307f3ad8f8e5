// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The roles of the test program reliability_actor. Each takes the arguments after its name,
// returns the exit code, and throws a vocab::Failure for what the store refused.

#include <QStringList>

namespace vocab::reliability {

// writer DIR SEED COUNT MIX: makes COUNT changes to the word table (0: until told to stop),
// "changes" of English words only, "grow" (inserts and changes in turn) or a "mixed" run of
// changes, inserts and deletes, keeping the table open as the editor does. Prints "ready",
// then "try <change>" and "done" around each change.
int runWriter(const QStringList &args);
// reader DIR INTERVAL_MS: the strips' tick every INTERVAL_MS until told to stop: open, test
// for emptiness, count by walking, step to a random position, read both words, close.
// Prints "ticks N deleted-underfoot M" at the end, M the reads of a record that another
// program deleted after the count.
int runReader(const QStringList &args);
// toggler DIR INTERVAL_MS: flips the flash option Bl of blum.db as the flash strip's menu does,
// until told to stop. Prints "toggles N last Y|N" at the end.
int runToggler(const QStringList &args);
// locker DIR NPP: begins a change of the record with this Npp, prints "locked", then posts it
// on the command "post" (printing "posted") and ends when its input ends.
int runLocker(const QStringList &args);
// opener [--as-nobody] DIR TABLE INDEX|- FIELD...: opens the table in the order of the index
// (-: its own order), reads each field of the first record as text, begins a
// change and sets the last field to "word", then drops the change; prints "ok". With
// --as-nobody, run as root, it first becomes the user nobody, for whom permissions hold.
int runOpener(const QStringList &args);

} // namespace vocab::reliability
