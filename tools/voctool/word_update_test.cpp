// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/voctool/word_update.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using vocab::store::StoredWord;
using vocab::store::WordRecord;

// The plan as lines a test can compare: what each list line does, in line order per kind.
QStringList outcome(const vocab::voctool::WordUpdate &plan)
{
    QStringList lines;
    for (const auto &pair : plan.changed)
        lines << QStringLiteral("%1: %2 -> %3 %4 %5")
                     .arg(pair.line)
                     .arg(vocab::voctool::describedRecord(pair.before), pair.after.english, pair.after.russian,
                          pair.after.transcription);
    for (const auto &addition : plan.additions)
        lines << QStringLiteral("%1: add %2").arg(addition.line).arg(addition.record.english);
    for (const auto &ambiguity : plan.ambiguities)
        lines << QStringLiteral("%1: %2").arg(ambiguity.line).arg(ambiguity.why);
    lines << QStringLiteral("unchanged %1").arg(plan.unchanged);
    return lines;
}

struct UpdateCase {
    const char *name;
    std::vector<WordRecord> stored;
    std::vector<WordRecord> list;
    bool transcribed;
    QStringList outcome;
};

class PlanUpdate : public testing::TestWithParam<UpdateCase> {};

TEST_P(PlanUpdate, ChangesOnlyWhatTheListChanges)
{
    std::vector<StoredWord> stored;
    for (const WordRecord &record : GetParam().stored)
        stored.push_back({std::int64_t(stored.size()) + 1, record});
    vocab::words::ListedWords list{GetParam().list, {}, true, GetParam().transcribed};
    const vocab::voctool::WordUpdate plan = vocab::voctool::planUpdate(stored, list);
    EXPECT_EQ(outcome(plan), GetParam().outcome);
    ASSERT_EQ(plan.changes.size(), plan.changed.size());
    for (std::size_t i = 0; i < plan.changes.size(); ++i)
        EXPECT_EQ(plan.changes[i].russian, plan.changed[i].after.russian);
}

const std::vector<WordRecord> kBanks{{1, "bank", "берег", ""}, {2, "bank", "банк", ""}};
const std::vector<WordRecord> kChannels{{1, "Channel", "Ла-Манш", ""}, {2, "channel", "канал", ""}};

INSTANTIATE_TEST_SUITE_P(
    Cases, PlanUpdate,
    testing::Values(UpdateCase{"HomonymsByNumber", kBanks, kBanks, true, {"unchanged 2"}},
                    UpdateCase{"HomonymsByNumberOneChanged",
                               kBanks,
                               {{1, "bank", "берег", ""}, {2, "bank", "банк, банка", ""}},
                               true,
                               {"2: Npp 2 \"bank\" -> bank банк, банка ", "unchanged 1"}},
                    UpdateCase{"NumberTakesTheListsEnglish",
                               {{5, "colour", "цвет", ""}},
                               {{5, "color", "цвет", ""}},
                               true,
                               {"1: Npp 5 \"colour\" -> color цвет ", "unchanged 0"}},
                    UpdateCase{"NewNumberIsAdded",
                               {{5, "cat", "кот", ""}},
                               {{6, "cat", "кошка", ""}},
                               true,
                               {"1: add cat", "unchanged 0"}},
                    UpdateCase{"WordInTwoRecords",
                               kBanks,
                               {{std::nullopt, "bank", "банк", ""}},
                               true,
                               {"1: \"bank\" stands in 2 records: Npp 1 \"bank\", Npp 2 \"bank\"", "unchanged 0"}},
                    UpdateCase{"WordOnTwoLines",
                               {{1, "bank", "берег", ""}},
                               {{std::nullopt, "bank", "берег", ""}, {std::nullopt, "bank", "банк", ""}},
                               true,
                               {"1: \"bank\" stands on 2 lines of the list (1, 2)",
                                "2: \"bank\" stands on 2 lines of the list (1, 2)", "unchanged 0"}},
                    UpdateCase{"NumberInTwoRecords",
                               {{1, "cat", "кот", ""}, {1, "dog", "пёс", ""}},
                               {{1, "cat", "кошка", ""}},
                               true,
                               {"1: Npp 1 stands in 2 records: Npp 1 \"cat\", Npp 1 \"dog\"", "unchanged 0"}},
                    UpdateCase{"NumberOnTwoLines",
                               {{1, "cat", "кот", ""}},
                               {{1, "cat", "кот", ""}, {1, "cat", "кошка", ""}},
                               true,
                               {"1: lines 1, 2 all match the record Npp 1 \"cat\"",
                                "2: lines 1, 2 all match the record Npp 1 \"cat\"", "unchanged 0"}},
                    UpdateCase{"NumberAndWordMeetInOneRecord",
                               {{1, "cat", "кот", ""}},
                               {{1, "cat", "кот", ""}, {std::nullopt, "cat", "кошка", ""}},
                               true,
                               {"1: lines 1, 2 all match the record Npp 1 \"cat\"",
                                "2: lines 1, 2 all match the record Npp 1 \"cat\"", "unchanged 0"}},
                    UpdateCase{"ExactCaseFirst",
                               kChannels,
                               {{std::nullopt, "channel", "канал", ""}, {std::nullopt, "Channel", "Ла-Манш", ""}},
                               true,
                               {"unchanged 2"}},
                    UpdateCase{"CaseBlindWhereNoExactWord",
                               {{3, "cat", "кот", "[kæt]"}},
                               {{std::nullopt, "CAT", "кошка", ""}},
                               false,
                               {"1: Npp 3 \"cat\" -> cat кошка [kæt]", "unchanged 0"}},
                    UpdateCase{
                        "CaseBlindInTwoRecords",
                        kChannels,
                        {{std::nullopt, "CHANNEL", "пролив", ""}},
                        true,
                        {"1: \"CHANNEL\" stands in 2 records: Npp 1 \"Channel\", Npp 2 \"channel\"", "unchanged 0"}},
                    UpdateCase{"CaseBlindSkipsARecordNamedExactly",
                               {{1, "Channel", "Ла-Манш", ""}},
                               {{std::nullopt, "Channel", "Ла-Манш", ""}, {std::nullopt, "channel", "канал", ""}},
                               true,
                               {"2: add channel", "unchanged 1"}},
                    UpdateCase{"ListedTranscriptionBlanksTheStoredOne",
                               {{3, "cat", "кот", "[kæt]"}},
                               {{3, "cat", "кот", ""}},
                               true,
                               {"1: Npp 3 \"cat\" -> cat кот ", "unchanged 0"}},
                    UpdateCase{"NewWordTwiceIsAddedTwice",
                               {},
                               {{std::nullopt, "bank", "берег", ""}, {std::nullopt, "bank", "банк", ""}},
                               true,
                               {"1: add bank", "2: add bank", "unchanged 0"}}),
    [](const testing::TestParamInfo<UpdateCase> &info) { return std::string(info.param.name); });

} // namespace
