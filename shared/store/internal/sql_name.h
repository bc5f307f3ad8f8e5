// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The names of SQL: a table's or a field's name as a statement spells it. Standard SQL, the
// same for every kind of database the store reaches.

#include <QString>

namespace vocab::store::sql {

// Quotes an identifier for SQL ("a""b").
QString quoted(const QString &identifier);

} // namespace vocab::store::sql
