// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// VoiceLog: a voice maker for a strip under test, in place of the speech engine's, noting how
// many voices it made and what they were asked to do.

#include "shared/strips/word_voice.h"

#include <QString>
#include <QStringList>

namespace vocab::strip_tick::testing {

struct VoiceLog {
    int made = 0;     // voices made
    QStringList said; // the words they were asked to say, oldest first
    int stops = 0;    // the times they were asked to stop

    // Makes voices that note into this log, which must outlive them.
    VoiceMaker maker();
};

} // namespace vocab::strip_tick::testing
