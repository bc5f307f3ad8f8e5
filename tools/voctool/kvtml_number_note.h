// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where a word record's Npp travels in a KVTML document: a note on the English translation
// ("Npp 12", or "Npp" for a record without a number). KDE Parley keeps translation comments when
// it saves, while it numbers the entries anew from 0, so the entry ids cannot carry it.

#include <QString>

#include <cstdint>
#include <optional>

namespace vocab::voctool {

QString kvtmlNumberNote(std::optional<std::int32_t> npp);

struct NumberNote {
    bool found = false;              // false: no such note (a person's own comment, or none)
    std::optional<std::int32_t> npp; // blank for a record without a number
};

// What COMMENT says of the record's Npp.
NumberNote numberInKvtmlNote(const QString &comment);

} // namespace vocab::voctool
