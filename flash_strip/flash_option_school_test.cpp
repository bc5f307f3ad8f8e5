// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// vocblink on a school's alias that names the primary and the replica: the words come from the
// replica, the flash option is written to the primary, and the loss of the primary costs only
// the toggles it makes impossible.

#include "flash_strip/flash_option.h"
#include "flash_strip/flash_window.h"

#include "shared/frame/main_window.h"
#include "shared/frame/testing/application.h"
#include "shared/frame/testing/box_answerer.h"
#include "shared/frame/testing/program_directory.h"
#include "shared/store/connection_purpose.h"
#include "shared/store/testing/any_base.h"
#include "shared/store/testing/behind_the_table.h"
#include "shared/store/testing/pg_school.h"
#include "shared/store/testing/pg_test_server.h"
#include "shared/store/testing/word_base.h"
#include "shared/test_support/qt_print.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <optional>

namespace vocab::vocblink {
namespace {

using vocab::frame::testing::BoxAnswerer;
using vocab::store::testing::School;

// The name the strips' sessions give the servers, to tell them from the test's own.
const QString kApplication = QStringLiteral("vocblink_test");

class FlashOptionOnASchool : public ::testing::Test, public vocab::frame::testing::WithApplication {
protected:
    void SetUp() override
    {
        if (const auto reason = vocab::store::testing::testServerSkipReason())
            GTEST_SKIP() << reason->toStdString();
        m_school.emplace();
        if (const auto reason = m_school->skipReason())
            GTEST_SKIP() << reason->toStdString();
        vocab::store::testing::makeServerBase(m_school->primary(), vocab::store::testing::ServerTables::WordsAndOptions,
                                              vocab::store::testing::WordBase::numbered(5));
        m_school->awaitReplica();
        vocab::frame::clearEndRequest();
        // vocblink's start-up gives this purpose before anything opens.
        vocab::store::setConnectionPurpose(vocab::store::ConnectionPurpose::Reading);
    }
    void TearDown() override { vocab::store::setConnectionPurpose(vocab::store::ConnectionPurpose::Writing); }

    School &school() { return *m_school; }

    // A strip started on a new alias naming both servers, the primary first, as a school's does.
    std::unique_ptr<TForm1> startStrip()
    {
        m_program.writeLocator(vocab::store::testing::defineAlias(
            school().bothServers() + QStringLiteral("&application_name=") + kApplication));
        auto form = std::make_unique<TForm1>();
        form->FormCreate();
        return form;
    }

    // Ticks as the strip's timer does (a failed tick shows its box) and gives the pairs shown.
    static QStringList ticked(TForm1 &form, int ticks)
    {
        QStringList shown;
        for (int i = 0; i < ticks; ++i) {
            Q_EMIT form.Timer1->timeout();
            shown << form.Label1->text();
        }
        return shown;
    }

    // Bl of every record of the option table on SERVER.
    static QStringList stored(const QString &server)
    {
        QStringList values;
        for (const QStringList &row :
             vocab::store::testing::rowsFromServer(server, QStringLiteral("SELECT \"Bl\" FROM blum ORDER BY id")))
            values << row.first();
        return values;
    }

private:
    std::optional<School> m_school;
    vocab::frame::testing::ProgramDirectory m_program;
};

// Each tick draws another of five words: a strip that ticks shows a new one every time.
void expectTicking(const QStringList &shown, const char *when)
{
    for (qsizetype i = 0; i < shown.size(); ++i) {
        EXPECT_TRUE(shown[i].startsWith(u"word")) << when << ": " << shown[i].toStdString();
        if (i > 0) {
            EXPECT_NE(shown[i], shown[i - 1]) << when << ", tick " << i;
        }
    }
}

TEST_F(FlashOptionOnASchool, IsToggledOnThePrimaryAndReadBackWhileTheWordsComeFromTheReplica)
{
    BoxAnswerer user;
    const auto strip = startStrip();
    EXPECT_EQ(strip->N2->text(), kFlashOffCaption) << "an empty option table";
    expectTicking(ticked(*strip, 3), "before the toggle");

    strip->N2->trigger();
    EXPECT_EQ(strip->N2->text(), kFlashOnCaption);
    EXPECT_EQ(stored(school().primary()), QStringList{"Y"});
    ticked(*strip, 1);
    EXPECT_EQ(strip->windowColour(), clGreen);

    // Another copy reads the option back at its start, from the replica.
    school().awaitReplica();
    TForm1 copy;
    copy.FormCreate();
    EXPECT_EQ(copy.N2->text(), kFlashOnCaption);

    strip->N2->trigger();
    EXPECT_EQ(strip->N2->text(), kFlashOffCaption);
    EXPECT_EQ(stored(school().primary()), QStringList{"N"});
    EXPECT_EQ(user.texts(), QStringList()) << "no box";
    // The words' session and the start-up reads are the replica's; the toggles', the primary's.
    EXPECT_EQ(vocab::store::testing::settledSessionCount(school().replica(), kApplication, 1), 1);
    EXPECT_EQ(vocab::store::testing::settledSessionCount(school().primary(), kApplication, 1), 1);
}

// One strip has toggled before the loss (its session on the primary is lost with it), one has
// not (no server of its alias takes writes when it first tries), one starts after it. Each
// toggles twice, as a user trying again would: the second time at the latest the message says
// that the server up is read-only.
TEST_F(FlashOptionOnASchool, WithThePrimaryLostATogglesSaysSoChangesNothingAndTheTicksGoOn)
{
    const auto toggled = startStrip();
    const auto untoggled = startStrip();
    toggled->N2->trigger();
    ASSERT_EQ(toggled->N2->text(), kFlashOnCaption);
    ASSERT_EQ(untoggled->N2->text(), kFlashOffCaption);
    school().awaitReplica(); // the "Y" outlives the primary

    school().crashPrimary();
    BoxAnswerer user;
    // A strip started now reads the option, as its words, from the replica.
    const auto late = startStrip();
    EXPECT_EQ(late->N2->text(), kFlashOnCaption);
    for (TForm1 *strip : {toggled.get(), untoggled.get(), late.get()}) {
        expectTicking(ticked(*strip, 3), "primary lost");
        const QString caption = strip->N2->text();
        for (int attempt = 0; attempt < 2; ++attempt) {
            strip->N2->trigger();
            EXPECT_EQ(strip->N2->text(), caption) << "the caption stays, attempt " << attempt;
            expectTicking(ticked(*strip, 3), "after a failed toggle");
        }
    }
    const QStringList boxes = user.texts();
    ASSERT_EQ(boxes.size(), 6) << boxes.join(u'\n').toStdString();
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        EXPECT_EQ(user.seen()[i].icon, QMessageBox::Critical);
        EXPECT_TRUE(boxes[i].startsWith(u"Cannot ")) << boxes[i].toStdString();
        if (i % 2 == 1) {
            EXPECT_TRUE(boxes[i].contains(u"read-only")) << boxes[i].toStdString();
        }
    }

    school().promoteReplica();
    toggled->N2->trigger();
    EXPECT_EQ(toggled->N2->text(), kFlashOffCaption) << "the toggle reaches the new primary";
    EXPECT_EQ(stored(school().replica()), QStringList{"N"});
    EXPECT_EQ(user.texts(), boxes) << "no box more";
    EXPECT_FALSE(vocab::frame::endRequested());
}

} // namespace
} // namespace vocab::vocblink
