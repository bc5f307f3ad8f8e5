#include "frame/message_box.h"

#include "frame/testing/application.h"
#include "frame/testing/box_answerer.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

struct TitleCase {
    const char *path;
    const char *title;
};

class ProgramTitleTest : public testing::TestWithParam<TitleCase> {};

TEST_P(ProgramTitleTest, TakesTheNameUpToItsFirstDotWithTheRestInLowerCase)
{
    EXPECT_EQ(vocab::frame::programTitleFor(QString::fromUtf8(GetParam().path)),
              QString::fromUtf8(GetParam().title));
}

INSTANTIATE_TEST_SUITE_P(Table, ProgramTitleTest, testing::Values(
    TitleCase{"/usr/bin/vocstrip", "vocstrip"}, TitleCase{"C:\\KIT\\VOCSTRIP.EXE", "Vocstrip"},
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

} // namespace
