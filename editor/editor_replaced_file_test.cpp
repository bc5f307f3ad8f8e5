// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Another program puts another base's word table at the editor's path, by `mv` or `cp` over it,
// while the editor holds the table open: the reconnect shows the file that is there now, and a
// save never writes into a file nobody reads or over a record the user has not seen.

#include "editor/testing/editor_rig.h"

#include "shared/store/table.h"
#include "shared/store/testing/word_base.h"
#include "shared/test_support/qt_print.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace vocab::vocedit {
namespace {

using testing::EditorRig;
using testing::numberedWords;

enum class Replace { Rename, Copy };

const QStringList kNewWords{"new1", "new2", "new3", "new4"};

class EditorReplacedFileTest : public ::testing::TestWithParam<Replace> {
protected:
    EditorReplacedFileTest()
    {
        std::vector<vocab::store::WordRecord> records;
        for (int i = 1; i <= 4; ++i)
            records.push_back({i, kNewWords[i - 1], QStringLiteral("новое%1").arg(i), QString()});
        m_other = std::make_unique<vocab::store::testing::WordBase>(records);
        vocab::store::testing::backdate(m_rig.wordFile());
        m_rig.start();
    }

    void replace()
    {
        vocab::store::testing::putFileAt(m_other->wordFile(), m_rig.wordFile(), GetParam() == Replace::Rename);
    }

    EditorRig m_rig{numberedWords(3)};
    std::unique_ptr<vocab::store::testing::WordBase> m_other;
};

TEST_P(EditorReplacedFileTest, ReconnectShowsTheFileThatIsThereNow)
{
    TForm1 &form = m_rig.form();
    for (QPushButton *mode : {form.Button2, form.Button1}) {
        m_rig.click(mode);
        EXPECT_EQ(m_rig.shownColumn(1), QStringList({"word1", "word2", "word3"}));
    }
    replace();
    m_rig.click(form.Button8);
    EXPECT_EQ(m_rig.user().texts(), QStringList{"Переконнект прошел успешно."});
    EXPECT_EQ(m_rig.shownColumn(1), kNewWords);
    EXPECT_EQ(form.Table1.state(), vocab::store::Table::State::Browse);
}

// The file moved away is no longer anyone's: the save is refused with a message that says why,
// and the file at the path keeps what it holds. The file copied over is the file at the path,
// and another record stands where the typed one stood: the save is refused, the grid shows that
// record as it is now, and pressing "End Input" again writes nothing.
TEST_P(EditorReplacedFileTest, SaveNeverWritesOverTheRecordsOfTheFileAtThePath)
{
    TForm1 &form = m_rig.form();
    m_rig.click(form.Button1);
    m_rig.clickCell(1, 1);
    m_rig.type(QStringLiteral("typed"));
    replace();
    m_rig.click(form.Button2);
    if (GetParam() == Replace::Rename) {
        EXPECT_EQ(m_rig.user().texts(),
                  QStringList{QStringLiteral("The table file %1 has been replaced or removed since it was opened; "
                                             "reconnect to see the file that is there now.")
                                  .arg(m_rig.wordFile())});
    } else {
        EXPECT_EQ(m_rig.user().texts(), QStringList{"Record was changed by another user."});
        EXPECT_EQ(m_rig.shownColumn(1), kNewWords);
        EXPECT_EQ(m_rig.currentRow(), 1);
        EXPECT_EQ(m_rig.openCell(), nullptr) << "no typed text left to write";
        EXPECT_FALSE(form.Button1->isEnabled()) << "still in input mode";
        m_rig.click(form.Button2);
        EXPECT_EQ(m_rig.user().texts().size(), 1);
        EXPECT_TRUE(form.Button1->isEnabled());
    }
    EXPECT_EQ(m_rig.storedWords(), kNewWords);
    m_rig.click(form.Button8);
    EXPECT_EQ(m_rig.shownColumn(1), kNewWords);
}

INSTANTIATE_TEST_SUITE_P(By, EditorReplacedFileTest, ::testing::Values(Replace::Rename, Replace::Copy),
                         [](const ::testing::TestParamInfo<Replace> &info) {
                             return info.param == Replace::Rename ? "Rename" : "Copy";
                         });

} // namespace
} // namespace vocab::vocedit
