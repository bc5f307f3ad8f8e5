// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The start-up binding, the first steps of every main window's creation handler: the locator
// file names the database of every table of the program. And the binding made again on a
// user's word.

#include "shared/frame/memo.h"

#include <QString>

#include <initializer_list>
#include <utility>

namespace vocab::store {
class Table;
}

namespace vocab::frame {

// Loads LOCATORFILENAME into MEMO (loadMemoFile), takes trimDatabaseName(memo.text()) and gives
// it to every table as database name, then that table its table name, in the order given.
// Throws on failure; a failing file throws before any table is touched.
void bindTables(Memo &memo, const QString &locatorFileName,
                std::initializer_list<std::pair<vocab::store::Table *, QString>> tablesAndNames);

// The "Переконнект" button's work: closes TABLE and opens it again, then tells the user so in
// a plain box ("Переконнект прошел успешно."). Throws when the table cannot be opened, before
// the box.
void reconnect(vocab::store::Table &table);

} // namespace vocab::frame
