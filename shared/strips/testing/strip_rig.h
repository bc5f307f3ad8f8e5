// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// StripRig: the controls and components a strip's word draws work on, bound to a WordBase, with
// a random source whose clock the test sets: pinned to a reading, or moving on one millisecond
// at every reading.

#include "shared/frame/testing/application.h"
#include "shared/store/table.h"
#include "shared/store/testing/word_base.h"
#include "shared/strips/random_source.h"
#include "shared/strips/testing/strip_widgets.h"
#include "shared/strips/word_draw.h"
#include "shared/strips/word_show.h"

namespace vocab::strip_tick::testing {

struct StripRig : vocab::frame::testing::WithApplication, StripWidgets {
    StripRig();

    vocab::store::testing::WordBase base;
    vocab::store::Table Table1{QStringLiteral("Table1")};

    quint32 clockReading = 0;
    bool clockAdvances = false; // one millisecond after every reading
    int clockReadings = 0;
    RandomSource random{[this] {
        ++clockReadings;
        return clockAdvances ? clockReading++ : clockReading;
    }};

    WordShow show;
    StripWords words{Table1, EDPrev, Label1, Label2, Timer1, form1, random, show};
};

} // namespace vocab::strip_tick::testing
