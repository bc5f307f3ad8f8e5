// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The question before a record is deleted, asked alike by the navigator's Delete and the grid's
// Ctrl+Delete.

namespace vocab::vocedit {

class DataSource;

// Asks "Delete record?" in a modal box captioned "Confirm" with a question icon and the buttons
// "OK" (the default) and "Cancel"; only OK deletes the current record that SOURCE shows. Cancel,
// Esc and closing the box keep it.
void deleteWithConfirmation(DataSource &source);

} // namespace vocab::vocedit
