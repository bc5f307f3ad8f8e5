// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/testing/earlier_order.h"

#include "shared/store/collation.h"

#include <QList>
#include <QString>

#include <sqlite3.h>

namespace vocab::store::testing {

// Defines a letter order by weight per character and installs it in SQLite as a collation that
// compares texts weight by weight.
int earlierWeight(char32_t c)
{
    if ((c >= U'A' && c <= U'Z') || (c >= 0x0410 && c <= 0x042F))
        c += 0x20;
    else if (c >= 0x0400 && c <= 0x040F)
        c += 0x50;
    // Doubling leaves an odd number free between neighbours: 0x0435 gives 2154, 0x0451 gives 2155
    // and 0x0436 gives 2156. Capital 0x0401 was moved to 0x0451 above, so it gets 2155 too.
    return c == 0x0451 ? 0x0435 * 2 + 1 : int(c * 2);
}

namespace {

int compareEarlier(void *, int lengthA, const void *a, int lengthB, const void *b)
{
    // Compares whole code points, since UTF-16 units would split characters beyond 0xFFFF.
    const QList<uint> left = QString::fromUtf8(static_cast<const char *>(a), lengthA).toUcs4();
    const QList<uint> right = QString::fromUtf8(static_cast<const char *>(b), lengthB).toUcs4();
    for (qsizetype i = 0; i < left.size() && i < right.size(); ++i) {
        if (earlierWeight(left[i]) != earlierWeight(right[i]))
            return earlierWeight(left[i]) < earlierWeight(right[i]) ? -1 : 1;
    }
    // When one text begins the other, the shorter sorts first; equal lengths here mean equal
    // texts.
    return left.size() < right.size() ? -1 : left.size() > right.size() ? 1 : 0;
}

} // namespace

void registerEarlierOrder(sqlite3 *db)
{
    sqlite3_create_collation(db, kCollationName, SQLITE_UTF8, nullptr, compareEarlier);
}

} // namespace vocab::store::testing
