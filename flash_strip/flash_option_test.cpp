// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flash_strip/flash_option.h"

#include "flash_strip/testing/flash_base.h"

#include "shared/core/failure.h"
#include "shared/frame/testing/application.h"
#include "shared/store/table.h"
#include "shared/test_support/qt_print.h"

#include <QAction>
#include <QFile>

#include <gtest/gtest.h>

#include <vector>

namespace vocab::vocblink {
namespace {

using Records = testing::OptionRecords;

// A blank field, kept apart from a field that holds the empty text; both must count as off.
const std::optional<QString> kNoValue;

// The option table as the window holds it, and the menu item that mirrors it.
struct OptionFixture : vocab::frame::testing::WithApplication {
    // Table2 is only pointed at the file and left closed, because readFlashOption and
    // toggleFlashOption each open and close it themselves.
    OptionFixture()
    {
        Table2.setDatabaseName(base.directory());
        Table2.setTableName(QStringLiteral("blum.db"));
    }

    // Declared before Table2, so it is constructed first and outlives the table that uses its
    // directory.
    testing::FlashBase base;
    vocab::store::Table Table2{QStringLiteral("Table2")};
    // Starting from the "on" caption means that a read which set nothing would fail each case that
    // expects "off".
    QAction N2{kFlashOnCaption}; // the design caption
};

// What Bl the first record holds and what each operation makes of it.
struct OptionCase {
    const char *name;
    // The Bl values in record order; an empty list is a table without records.
    Records stored;
    QString captionAfterRead;
    Records storedAfterToggle;
    QString captionAfterToggle;
    Records storedAfterTwoToggles;
    QString captionAfterTwoToggles;
};

void PrintTo(const OptionCase &c, std::ostream *out)
{
    *out << c.name;
}

// Only an exact "Y" is on, so two toggles need not restore the original: "y" reads as off, becomes
// "Y", then "N". With no record, the first toggle creates one holding "Y" and the second changes
// that same record to "N". In the last case the second record keeps its "Y" throughout.
const std::vector<OptionCase> kOptionCases = {
    {"StoredUpperY", {"Y"}, kFlashOnCaption, {"N"}, kFlashOffCaption, {"Y"}, kFlashOnCaption},
    {"StoredN", {"N"}, kFlashOffCaption, {"Y"}, kFlashOnCaption, {"N"}, kFlashOffCaption},
    {"StoredLowerY", {"y"}, kFlashOffCaption, {"Y"}, kFlashOnCaption, {"N"}, kFlashOffCaption},
    {"StoredEmptyText", {""}, kFlashOffCaption, {"Y"}, kFlashOnCaption, {"N"}, kFlashOffCaption},
    {"StoredNoValue", {kNoValue}, kFlashOffCaption, {"Y"}, kFlashOnCaption, {"N"}, kFlashOffCaption},
    {"StoredLongerText", {"Yes"}, kFlashOffCaption, {"Y"}, kFlashOnCaption, {"N"}, kFlashOffCaption},
    {"NoRecord", {}, kFlashOffCaption, {"Y"}, kFlashOnCaption, {"N"}, kFlashOffCaption},
    {"OnlyTheFirstRecordCounts",
     {"N", "Y"},
     kFlashOffCaption,
     {"Y", "Y"},
     kFlashOnCaption,
     {"N", "Y"},
     kFlashOffCaption},
};

// GoogleTest builds a new object for each case of each test, so the table and the menu item start
// afresh every time.
class FlashOptionStates : public ::testing::TestWithParam<OptionCase>, public OptionFixture {};

TEST_P(FlashOptionStates, StartUpReadSetsTheCaption)
{
    base.setOptionRecords(GetParam().stored);
    readFlashOption(Table2, N2);
    EXPECT_EQ(N2.text(), GetParam().captionAfterRead);
    EXPECT_FALSE(Table2.isOpen());
    // Reading must leave the records as they were; in particular it must not add one to an empty
    // table.
    EXPECT_EQ(base.optionRecords(), GetParam().stored);
}

TEST_P(FlashOptionStates, ToggleWritesTheOppositeAndCaptionFollows)
{
    base.setOptionRecords(GetParam().stored);
    readFlashOption(Table2, N2);
    toggleFlashOption(Table2, N2);
    EXPECT_EQ(base.optionRecords(), GetParam().storedAfterToggle);
    EXPECT_EQ(N2.text(), GetParam().captionAfterToggle);
    EXPECT_FALSE(Table2.isOpen());
}

// The second toggle has to start from what the first one wrote, which shows that the value was
// really stored and that the closed table can be opened again.
TEST_P(FlashOptionStates, SecondToggleWritesBack)
{
    base.setOptionRecords(GetParam().stored);
    readFlashOption(Table2, N2);
    toggleFlashOption(Table2, N2);
    toggleFlashOption(Table2, N2);
    EXPECT_EQ(base.optionRecords(), GetParam().storedAfterTwoToggles);
    EXPECT_EQ(N2.text(), GetParam().captionAfterTwoToggles);
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Bl, FlashOptionStates, ::testing::ValuesIn(kOptionCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(FlashCaption, OnlyTheOnCaptionMeansOn)
{
    EXPECT_TRUE(flashOn(kFlashOnCaption));
    EXPECT_FALSE(flashOn(kFlashOffCaption));
    EXPECT_FALSE(flashOn(QString()));
    // The comparison is exact, so even one trailing blank makes the caption mean off.
    EXPECT_FALSE(flashOn(kFlashOnCaption + QLatin1Char(' ')));
}

class FlashOptionToggle : public ::testing::Test, public OptionFixture {};

// Another copy of the program changed the record since this one read it.
TEST_F(FlashOptionToggle, DecidesFromTheStoredValueNotTheCaption)
{
    base.setOptionRecords({"N"});
    readFlashOption(Table2, N2);
    // The caption still says off while the record now says on. Going by the record, the toggle
    // writes "N" and the caption stays off; going by the caption, it would have written "Y" again.
    base.setOptionRecords({"Y"});
    toggleFlashOption(Table2, N2);
    EXPECT_EQ(base.optionRecords(), Records{"N"});
    EXPECT_EQ(N2.text(), kFlashOffCaption);
}

// A refused toggle shows the store's message and changes nothing; the table is closed again,
// so the next toggle reads the record afresh.
void expectRefused(OptionFixture &f, const QString &message, const Records &stored)
{
    try {
        toggleFlashOption(f.Table2, f.N2);
        ADD_FAILURE() << "the toggle went through";
    } catch (const vocab::Failure &failure) {
        EXPECT_EQ(failure.message(), message);
    }
    // Callers must arrive with the flash read as off, since this expects the caption to be
    // unchanged, not merely to match the record.
    EXPECT_EQ(f.N2.text(), kFlashOffCaption);
    EXPECT_EQ(f.base.optionRecords(), stored);
    // The toggle closes the table while the failure passes through it, dropping any unwritten
    // change.
    EXPECT_FALSE(f.Table2.isOpen());
}

TEST_F(FlashOptionToggle, RecordLockedByAnotherCopyIsRefused)
{
    base.setOptionRecords({"N"});
    readFlashOption(Table2, N2);
    vocab::store::Table otherCopy(QStringLiteral("Table2"));
    otherCopy.setDatabaseName(base.directory());
    otherCopy.setTableName(QStringLiteral("blum.db"));
    otherCopy.open();
    // Takes the record lock and holds it until the cancel() below, as another running copy would
    // in the middle of a change.
    otherCopy.edit();

    expectRefused(*this, QStringLiteral("Record locked by another user"), {"N"});

    // With the lock gone, the same Table2 object must succeed, which shows that the refusal left
    // nothing behind in it.
    otherCopy.cancel();
    toggleFlashOption(Table2, N2);
    EXPECT_EQ(base.optionRecords(), Records{"Y"});
    EXPECT_EQ(N2.text(), kFlashOnCaption);
}

TEST_F(FlashOptionToggle, WriteProtectedTableIsRefused)
{
    base.setOptionRecords({"N"});
    // Comes after the record is stored, because storing it needs a writable file.
    QFile::setPermissions(base.directory() + QStringLiteral("/blum.db"),
                          QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    // Reading still works on the protected file; only the toggle is refused. The "Table2: " in its
    // message is the name given to the table in the fixture.
    readFlashOption(Table2, N2);
    EXPECT_EQ(N2.text(), kFlashOffCaption);
    expectRefused(*this, QStringLiteral("Table2: Cannot modify a read-only dataset"), {"N"});
}

TEST_F(FlashOptionToggle, MissingTableFailsBothOperationsAndChangesNothing)
{
    base.removeOptionTable();
    EXPECT_THROW(readFlashOption(Table2, N2), vocab::Failure);
    // Opening fails before either function reaches setText, so the caption is still the one the
    // fixture set.
    EXPECT_EQ(N2.text(), kFlashOnCaption);
    EXPECT_THROW(toggleFlashOption(Table2, N2), vocab::Failure);
    EXPECT_EQ(N2.text(), kFlashOnCaption);
    // A failed open must not leave a new, empty option table behind.
    EXPECT_FALSE(QFile::exists(base.directory() + QStringLiteral("/blum.db")));
}

} // namespace
} // namespace vocab::vocblink
