// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// FlashBase: the flash strip's surroundings for one test. A word base (the store's test base:
// word table and empty option table) in a temporary directory that is also the current
// directory, with the locator file alias.dat naming it; the option table can be filled with
// any value of Bl, written straight into its file. The previous current directory comes back
// at the end.

#include "shared/frame/testing/program_directory.h"
#include "shared/store/schema.h"
#include "shared/store/testing/word_base.h"

#include <QString>

#include <optional>
#include <vector>

namespace vocab::vocblink::testing {

// Bl of each record of the option table; nullopt for a field without value.
using OptionRecords = std::vector<std::optional<QString>>;

class FlashBase {
public:
    explicit FlashBase(
        const std::vector<vocab::store::WordRecord> &words = vocab::store::testing::WordBase::numbered(3));
    FlashBase(const FlashBase &) = delete;
    FlashBase &operator=(const FlashBase &) = delete;

    QString directory() const { return m_base.directory(); }

    // Replaces every record of the option table by one record per value of Bl. Any text
    // fits, also one wider than the field.
    void setOptionRecords(const OptionRecords &values);
    // Bl of every record of the option table, in the table's own order.
    OptionRecords optionRecords() const;
    void removeOptionTable();

private:
    vocab::store::testing::WordBase m_base;
    vocab::frame::testing::ProgramDirectory m_program{m_base.directory()};
};

} // namespace vocab::vocblink::testing
