// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The editor's rolling copy of the word base: the first switch to input mode on a day copies
// the word table first, so that a slip (Ctrl+Delete on the wrong row) is never final.

namespace vocab::store {
class Table;
}

namespace vocab::vocedit {

// Copies the open TABLE's word table into the rolling copies' folder unless today's copy of
// that base is there already, keeping the base's last seven; nothing for a server base. A
// failure is the store's, with its message.
void keepDailyCopy(const vocab::store::Table &table);

} // namespace vocab::vocedit
