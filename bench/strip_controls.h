// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The controls and components a strip's draws work on, for the benchmarks that run the strips'
// own tick on a base of their own.

#include "shared/store/table.h"
#include "shared/strips/random_source.h"
#include "shared/strips/testing/strip_widgets.h"
#include "shared/strips/word_draw.h"
#include "shared/strips/word_show.h"

namespace vocab::bench {

struct StripControls : vocab::strip_tick::testing::StripWidgets {
    // The word table of the base DATABASE_NAME, drawn from by CLOCK's readings; both words at
    // once, as designed.
    StripControls(const QString &databaseName, vocab::strip_tick::RandomSource::Clock clock)
        : random(std::move(clock))
    {
        Table1.setDatabaseName(databaseName);
        Table1.setTableName(QStringLiteral("enru.db"));
    }

    vocab::store::Table Table1{QStringLiteral("Table1")};
    vocab::strip_tick::RandomSource random;
    vocab::strip_tick::WordShow show;
    vocab::strip_tick::StripWords words{Table1, EDPrev, Label1, Label2, Timer1, form1, random, show};
};

} // namespace vocab::bench
