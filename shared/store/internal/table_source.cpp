// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/internal/table_source.h"

#include "shared/store/internal/sql_name.h"

namespace vocab::store {

RowLock::~RowLock() = default;
TableSource::~TableSource() = default;

int fieldIndexIn(const std::vector<Field> &fields, const QString &name)
{
    for (size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

QStringList quotedFieldNames(const std::vector<Field> &fields)
{
    QStringList names;
    for (const Field &field : fields)
        names << sql::quoted(field.name);
    return names;
}

} // namespace vocab::store
