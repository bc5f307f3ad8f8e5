// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What `voctool check` warns of beyond the problems the store's check finds.

#include "shared/store/schema.h"

#include <QStringList>

#include <vector>

namespace vocab::voctool {

// The records of WORDS, a sound base's, that the strips cannot show, each a sentence naming the
// record by its Npp and words: a blank English or Russian word fails every tick that draws it.
QStringList findUnshowableRecords(const std::vector<vocab::store::StoredWord> &words);

} // namespace vocab::voctool
