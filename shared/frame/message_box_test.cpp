// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/frame/message_box.h"

#include "shared/frame/handler.h"
#include "shared/frame/testing/application.h"
#include "shared/frame/testing/box_answerer.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct TitleCase {
    const char *path;
    const char *title;
};

class ProgramTitleTest : public testing::TestWithParam<TitleCase> {};

TEST_P(ProgramTitleTest, TakesTheNameUpToItsFirstDotWithTheRestInLowerCase)
{
    EXPECT_EQ(vocab::frame::programTitleFor(QString::fromUtf8(GetParam().path)), QString::fromUtf8(GetParam().title));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ProgramTitleTest,
    testing::Values(TitleCase{"/usr/bin/vocstrip", "vocstrip"}, TitleCase{"C:\\KIT\\VOCSTRIP.EXE", "Vocstrip"},
                    TitleCase{"VocEdit.exe", "Vocedit"}, TitleCase{"/opt/kit/vocblink.1.2", "vocblink"},
                    TitleCase{"/opt/my.kit/vocblink", "vocblink"}, TitleCase{"./VOC_BLINK", "Voc_blink"},
                    TitleCase{"/opt/kit/ПРОГРАММА.exe", "Программа"}, TitleCase{"/opt/.hidden", ""}));

TEST(PlainMessageTest, ShowsOneOkWithoutIconCentredOnTheScreen)
{
    vocab::frame::testing::ensureApplication();
    vocab::frame::testing::BoxAnswerer user;
    vocab::frame::showPlainMessage(QString::fromUtf8("Переконнект прошел успешно."));
    ASSERT_EQ(user.seen().size(), 1);
    const auto &box = user.seen().front();
    EXPECT_EQ(box.icon, QMessageBox::NoIcon);
    EXPECT_EQ(box.caption, vocab::frame::programTitle());
    EXPECT_EQ(box.text, QString::fromUtf8("Переконнект прошел успешно."));
    EXPECT_EQ(box.buttons, QStringList{"OK"});
    const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
    EXPECT_LE((box.frame.center() - screenCentre).manhattanLength(), 2);
}

// A handler that fails again while its error box waits (as a tick does) adds no second box
// with the same text; another text still gets a box of its own, and a plain message counts
// as showing while it waits.
TEST(ShowingMessageTest, AnErrorBoxShowsATextOnlyOnceAtATime)
{
    vocab::frame::testing::ensureApplication();
    bool plainShowing = false;
    vocab::frame::testing::BoxAnswerer user([&](const vocab::frame::testing::SeenBox &box) {
        if (box.text == "Plain")
            plainShowing = vocab::frame::messageShowing("Plain");
    });
    // Inside the first box: the same failure again, then another one.
    bool failedAgain = false;
    QTimer::singleShot(20, [&] {
        failedAgain = true;
        vocab::frame::showErrorBox("Disk full");
        vocab::frame::showErrorBox("Disk full.");
        vocab::frame::showErrorBox("Other");
    });
    user.setHold([&] { return !failedAgain; });
    vocab::frame::showErrorBox("Disk full");
    vocab::frame::showPlainMessage("Plain");
    EXPECT_EQ(user.texts(), (QStringList{"Other.", "Disk full.", "Plain"}));
    EXPECT_EQ(user.mostOpenAtOnce(), 2);
    EXPECT_TRUE(plainShowing);
    EXPECT_FALSE(vocab::frame::messageShowing("Disk full."));
    EXPECT_FALSE(vocab::frame::messageShowing("Plain"));
}

} // namespace
