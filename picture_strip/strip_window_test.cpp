// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_strip/strip_window.h"

#include "picture_strip/picture_file.h"
#include "picture_strip/testing/picture_folder.h"

#include "shared/frame/help_window.h"
#include "shared/frame/main_window.h"
#include "shared/frame/program_windows.h"
#include "shared/frame/testing/application.h"
#include "shared/frame/testing/box_answerer.h"
#include "shared/frame/testing/config_home.h"
#include "shared/frame/testing/program_directory.h"
#include "shared/settings/kit_settings.h"
#include "shared/store/testing/word_base.h"
#include "shared/strips/strip_memory.h"
#include "shared/strips/strip_place.h"
#include "shared/strips/strip_tray.h"
#include "shared/strips/testing/voice_log.h"
#include "shared/test_support/qt_print.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <set>

namespace vocab::vocstrip {
namespace {

using vocab::store::testing::WordBase;

using testing::pictureSize;
using testing::writePictures;

// A strip in a working directory of its own: "alias.dat" names a word base, "shapes" holds the
// pictures. The random source's clock reads `reading` (moving on by one per reading when
// `advances`); while readings stay below 32, picture draws give the reading itself.
class StripWindowTest : public vocab::frame::testing::WithApplication, public ::testing::Test {
protected:
    explicit StripWindowTest(const std::vector<vocab::store::WordRecord> &records = {})
        : base(records)
    {
    }

    void SetUp() override
    {
        vocab::frame::clearEndRequest();
        m_work.writeLocator(base.directory());
    }

    void TearDown() override { form.reset(); }

    // Builds the window and runs its creation handler as the start-up does.
    void create()
    {
        form = std::make_unique<TForm1>([this] { return advances ? reading++ : reading; }, voice);
        vocab::frame::runGuarded([this] { form->FormCreate(); });
    }

    // A tick as Timer1 delivers it, through the window's tick guard.
    void tick() { Q_EMIT form->Timer1->timeout(); }

    void click(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

    void expectPair(int position)
    {
        EXPECT_EQ(form->Label1->text(), WordBase::englishWord(position + 1));
        EXPECT_EQ(form->Label2->text(), WordBase::russianWord(position + 1));
    }

    QSize shownPicture() const { return form->Image1->pixmap().size(); }

    WordBase base;
    vocab::frame::testing::BoxAnswerer answerer;
    std::unique_ptr<TForm1> form;
    quint32 reading = 7;
    bool advances = false;
    vocab::strip_tick::VoiceMaker voice = vocab::strip_tick::makeSpeechVoice;

private:
    vocab::frame::testing::ProgramDirectory m_work;
};

struct DesignCase {
    const char *name;
    QRect geometry;
    const char *text; // nullptr: the control has no text to check
    bool visible;
    bool bold;
};

TEST_F(StripWindowTest, ControlsHaveTheirDesignValues)
{
    form = std::make_unique<TForm1>();
    const std::vector<std::pair<QWidget *, DesignCase>> controls = {
        {form->Panel2, {"Panel2", {0, 0, 500, 27}, nullptr, true, false}},
        {form->Edit1, {"Edit1", {72, 4, 65, 21}, "10", true, false}},
        {form->Button1, {"Button1", {145, 3, 56, 25}, "Restart", true, false}},
        {form->Button4, {"Button4", {279, 2, 75, 25}, "Помощь", true, false}},
        {form->Button3, {"Button3", {358, 3, 79, 25}, "Переконнект", true, false}},
        {form->Button2, {"Button2", {443, 3, 56, 25}, "Close", true, true}},
        {form->Memo1, {"Memo1", {216, 8, 57, 81}, "", false, false}},
        {form->Splitter1, {"Splitter1", {0, 27, 500, 2}, nullptr, true, false}},
        {form->Panel1, {"Panel1", {0, 29, 500, 42}, nullptr, true, false}},
        {form->Image1, {"Image1", {1, 1, 498, 40}, nullptr, true, false}},
        {form->EDPrev, {"EDPrev", {448, 8, 49, 21}, "", false, false}},
    };
    form->show();
    ASSERT_EQ(form->size(), QSize(500, 71));
    for (const auto &[widget, design] : controls) {
        SCOPED_TRACE(design.name);
        EXPECT_EQ(widget->geometry(), design.geometry);
        EXPECT_EQ(widget->isVisibleTo(form.get()), design.visible);
        EXPECT_EQ(widget->font().bold(), design.bold);
        EXPECT_EQ(widget->font().pixelSize(), 11);
        if (!design.text)
            continue;
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            EXPECT_EQ(label->text(), design.text);
        } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            EXPECT_EQ(edit->text(), design.text);
        } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
            EXPECT_EQ(button->text(), design.text);
        }
    }
    // The interval's label takes the size of its text (58 x 13 in the design's own face), and
    // that still ends before the interval box.
    EXPECT_EQ(form->Label3->text(), "Интервал");
    EXPECT_EQ(form->Label3->geometry(), QRect(QPoint(8, 4), form->Label3->sizeHint()));
    EXPECT_LT(form->Label3->geometry().right(), form->Edit1->x());
    EXPECT_TRUE(form->Label3->font().bold());
    EXPECT_EQ(form->Panel2->parentWidget(), form.get());
    EXPECT_EQ(form->Image1->parentWidget(), form->Panel1);
    EXPECT_TRUE(form->Button1->isDefault());
    EXPECT_EQ(form->Splitter1->palette().color(QPalette::Window), QColor(192, 192, 192));
    EXPECT_EQ(form->Splitter1->cursor().shape(), Qt::SizeVerCursor);
    EXPECT_FALSE(form->Timer1->isEnabled());
    EXPECT_EQ(shownPicture(), QSize(500, 120)); // the default picture
    EXPECT_FALSE(form->windowIcon().isNull());
}

TEST_F(StripWindowTest, WordLabelsAreOpaqueWhiteBoxesInNavyAndMaroon)
{
    form = std::make_unique<TForm1>();
    struct {
        QLabel *label;
        QPoint topLeft;
        QColor text;
    } const labels[] = {{form->Label1, {8, 16}, QColor(0, 0, 128)}, {form->Label2, {248, 16}, QColor(128, 0, 0)}};
    for (const auto &l : labels) {
        SCOPED_TRACE(l.label->text().toStdString());
        EXPECT_EQ(l.label->parentWidget(), form->Panel1);
        EXPECT_EQ(l.label->pos(), l.topLeft);
        EXPECT_EQ(l.label->size(), l.label->sizeHint());
        EXPECT_EQ(l.label->palette().color(QPalette::WindowText), l.text);
        EXPECT_EQ(l.label->palette().color(QPalette::Window), QColor(Qt::white));
        EXPECT_TRUE(l.label->autoFillBackground());
        EXPECT_EQ(l.label->font().pixelSize(), 32);
        EXPECT_TRUE(l.label->font().bold());
    }
    // Painted in this order: the picture, then Label1, then Label2 over it.
    const QObjectList stack = form->Panel1->children();
    EXPECT_LT(stack.indexOf(form->Image1), stack.indexOf(form->Label1));
    EXPECT_LT(stack.indexOf(form->Label1), stack.indexOf(form->Label2));
}

TEST_F(StripWindowTest, KeyboardOrderStartsInTheIntervalBox)
{
    form = std::make_unique<TForm1>();
    form->show();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(QApplication::focusWidget(), form->Edit1);
    for (QWidget *next : {static_cast<QWidget *>(form->Button1), static_cast<QWidget *>(form->Button2),
                          static_cast<QWidget *>(form->Button3), static_cast<QWidget *>(form->Button4),
                          static_cast<QWidget *>(form->Edit1)}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
}

TEST_F(StripWindowTest, CreationShowsAPairOnAPictureAndStartsTheTimer)
{
    base.addNumbered(3);
    writePictures();
    create();
    EXPECT_TRUE(answerer.seen().isEmpty());
    EXPECT_EQ(shownPicture(), pictureSize(7));
    EXPECT_EQ(form->EDPrev->text(), "0"); // reading 7 draws position 0 of 3
    expectPair(0);
    EXPECT_TRUE(form->Timer1->isEnabled());
    EXPECT_EQ(form->Timer1->interval(), 10000u);
    EXPECT_FALSE(form->Table1.isOpen());
    EXPECT_EQ(form->Table1.databaseName(), base.directory());
    EXPECT_EQ(form->Table1.tableName(), "enru.db");
}

TEST_F(StripWindowTest, TicksChangeThePictureAndThePair)
{
    base.addNumbered(3);
    writePictures();
    create();
    reading = 11; // picture 11, then position 1 of 3
    tick();
    EXPECT_EQ(shownPicture(), pictureSize(11));
    expectPair(1);
    EXPECT_EQ(form->EDPrev->text(), "1");
    EXPECT_FALSE(form->Table1.isOpen());
    EXPECT_TRUE(answerer.seen().isEmpty());
}

TEST_F(StripWindowTest, PauseFromTheTrayMenuKeepsThePairUntilResume)
{
    base.addNumbered(3);
    writePictures();
    create();
    constexpr quint32 kShortMs = 20;
    form->Timer1->setInterval(kShortMs);
    vocab::frame::StripTray tray(*form, *form->Timer1);
    advances = true; // each tick would draw another pair
    tray.pauseAction->trigger();
    const QString shown = form->Label1->text();
    QTest::qWait(3 * kShortMs); // a stopped timer never fires, however long this takes
    EXPECT_EQ(form->Label1->text(), shown);
    tray.resumeAction->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->Label1->text() != shown; }, 5000));
}

TEST_F(StripWindowTest, WithRememberOnTheIntervalAndDividerOfTheLastRunComeBack)
{
    const vocab::frame::testing::ConfigHome home;
    vocab::settings::setOn(vocab::settings::kRememberStrips, true);
    vocab::settings::StripMemory memory(QStringLiteral("vocstrip"));
    memory.setTickInterval(4000);
    memory.setDivider(40);
    base.addNumbered(3);
    writePictures();
    create();
    EXPECT_EQ(form->Edit1->text(), "4");
    EXPECT_EQ(form->Timer1->interval(), 4000u);
    EXPECT_EQ(form->Panel2->height(), 40);

    form->Edit1->setText(QStringLiteral("6"));
    click(form->Button1);
    EXPECT_EQ(memory.tickInterval(), 6000u);
    form->Edit1->setText(QStringLiteral("six")); // refused: the kept interval stays
    click(form->Button1);
    EXPECT_FALSE(answerer.seen().isEmpty()); // the refusal was said
    EXPECT_EQ(memory.tickInterval(), 6000u);
    form->close();
    EXPECT_EQ(memory.divider(), 40);
    vocab::frame::clearEndRequest();
}

TEST_F(StripWindowTest, WithRememberOffTheLastRunIsNeitherReadNorKept)
{
    const vocab::frame::testing::ConfigHome home;
    vocab::settings::StripMemory memory(QStringLiteral("vocstrip"));
    memory.setTickInterval(4000);
    memory.setDivider(40);
    base.addNumbered(3);
    writePictures();
    create();
    EXPECT_EQ(form->Edit1->text(), "10");
    EXPECT_EQ(form->Panel2->height(), 27);
    form->Edit1->setText(QStringLiteral("6"));
    click(form->Button1);
    EXPECT_EQ(memory.tickInterval(), 4000u);
    form->close();
    vocab::frame::clearEndRequest();
}

TEST_F(StripWindowTest, ARememberedDividerIsKeptWithinTheDividersLimits)
{
    const vocab::frame::testing::ConfigHome home;
    vocab::settings::setOn(vocab::settings::kRememberStrips, true);
    vocab::settings::StripMemory(QStringLiteral("vocstrip")).setDivider(500);
    form = std::make_unique<TForm1>();
    EXPECT_EQ(form->Panel2->height(), 71 - 12);
}

TEST_F(StripWindowTest, PictureShowsAtNaturalSizeFromTheTopLeftCorner)
{
    base.addNumbered(3);
    writePictures();
    create();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    const QImage area = form->Panel1->grab().toImage();
    const QColor picture = area.pixelColor(3, 3); // inside the bevel, above the words
    EXPECT_NEAR(picture.green(), 90, 8);
    EXPECT_NEAR(picture.blue(), 160, 8);
    // Picture 7 is 107 pixels wide: beyond it the panel's face shows.
    EXPECT_EQ(area.pixelColor(1 + 107 + 2, 3), form->Panel1->palette().color(QPalette::Window));
}

struct RestartCase {
    const char *text;
    bool enabled;
    quint32 interval;    // when enabled
    const char *message; // "" when none
};

void PrintTo(const RestartCase &c, std::ostream *out)
{
    *out << '"' << c.text << '"';
}

class RestartTest : public StripWindowTest, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(RestartTest, AppliesTheIntervalBox)
{
    const RestartCase c = GetParam();
    base.addNumbered(2);
    writePictures();
    create();
    const QSize pictureBefore = shownPicture();
    form->Edit1->setText(QString::fromUtf8(c.text));
    EXPECT_EQ(form->Timer1->interval(), 10000u); // typing alone changes nothing
    click(form->Button1);
    EXPECT_EQ(form->Timer1->isEnabled(), c.enabled);
    if (c.enabled) {
        EXPECT_EQ(form->Timer1->interval(), c.interval);
    }
    EXPECT_EQ(answerer.texts().join(""), QString::fromUtf8(c.message));
    EXPECT_EQ(shownPicture(), pictureBefore); // Restart neither draws nor loads
}

INSTANTIATE_TEST_SUITE_P(Texts, RestartTest,
                         ::testing::Values(RestartCase{"5", true, 5000, ""}, RestartCase{" 7", true, 7000, ""},
                                           RestartCase{"7 ", false, 0, "'7 ' is not a valid integer value."},
                                           RestartCase{"abc", false, 0, "'abc' is not a valid integer value."},
                                           RestartCase{"$A", true, 10000, ""}, RestartCase{"0", true, 0, ""},
                                           RestartCase{"-5", false, 0, "Интервал должен быть от 0 до 4294967 секунд."},
                                           RestartCase{"4294968", false, 0,
                                                       "Интервал должен быть от 0 до 4294967 секунд."}));

TEST_F(StripWindowTest, EnterInTheIntervalBoxPressesRestart)
{
    base.addNumbered(2);
    writePictures();
    create();
    form->Edit1->setText("3");
    QTest::keyClick(form->Edit1, Qt::Key_Return);
    EXPECT_EQ(form->Timer1->interval(), 3000u);
    EXPECT_TRUE(form->Timer1->isEnabled());
    form->Edit1->setText("abc");
    QTest::keyClick(form->Edit1, Qt::Key_Enter);
    EXPECT_FALSE(form->Timer1->isEnabled());
    EXPECT_EQ(answerer.texts(), QStringList{"'abc' is not a valid integer value."});
}

TEST_F(StripWindowTest, MissingShapesFolderAtCreationLeavesTheStripIdle)
{
    base.addNumbered(2);
    create();
    EXPECT_EQ(answerer.texts(), QStringList{"Cannot open file " + pictureFileName(7) + "."});
    EXPECT_EQ(shownPicture(), QSize(500, 120));
    EXPECT_EQ(form->Label1->text(), "Label1");
    EXPECT_EQ(form->Label2->text(), "Label2");
    EXPECT_EQ(form->EDPrev->text(), "");
    EXPECT_FALSE(form->Timer1->isEnabled());
    EXPECT_EQ(form->Timer1->interval(), 10000u);
    EXPECT_FALSE(form->Table1.isOpen());

    // Restart starts the ticks; with the pictures back they fail at the no-repeat draw.
    click(form->Button1);
    EXPECT_TRUE(form->Timer1->isEnabled());
    writePictures();
    tick();
    EXPECT_EQ(answerer.texts().last(), "'' is not a valid integer value.");
    EXPECT_EQ(shownPicture(), pictureSize(7));
    EXPECT_TRUE(form->Table1.isOpen());
}

TEST_F(StripWindowTest, MissingLocatorFileSkipsTheWholeCreation)
{
    base.addNumbered(2);
    writePictures();
    ASSERT_TRUE(QFile::remove("alias.dat"));
    create();
    EXPECT_EQ(answerer.texts(), QStringList{"Cannot open file alias.dat."});
    EXPECT_EQ(shownPicture(), QSize(500, 120));
    EXPECT_EQ(form->Label1->text(), "Label1");
    EXPECT_EQ(form->EDPrev->text(), "");
    EXPECT_FALSE(form->Timer1->isEnabled());
    EXPECT_EQ(form->Table1.databaseName(), "vocbase"); // as designed

    click(form->Button1);
    EXPECT_TRUE(form->Timer1->isEnabled());
    EXPECT_EQ(form->Timer1->interval(), 10000u);
}

TEST_F(StripWindowTest, MissingPictureCostsOnlyItsTick)
{
    base.addNumbered(3);
    writePictures({20});
    create();
    // Decoded ahead of the ticks: every picture but the missing one, without a box.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !form->isWarmingUp(); }, 10000));
    EXPECT_EQ(form->keptPictures().entries(), 31);
    EXPECT_TRUE(answerer.seen().isEmpty());
    reading = 20;
    tick();
    EXPECT_EQ(answerer.texts(), QStringList{"Cannot open file " + pictureFileName(20) + "."});
    EXPECT_EQ(shownPicture(), pictureSize(7));
    expectPair(0);
    EXPECT_EQ(form->EDPrev->text(), "0");
    EXPECT_FALSE(form->Table1.isOpen()); // the tick ended before the table

    reading = 22; // picture 22, then position 2 of 3
    tick();
    EXPECT_EQ(shownPicture(), pictureSize(22));
    expectPair(2);
    EXPECT_EQ(answerer.seen().size(), 1);
}

// The messages of the message boxes on the screen, the newest last.
QStringList openBoxTexts()
{
    QStringList texts;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
            texts << box->text();
    }
    return texts;
}

TEST_F(StripWindowTest, HalfThePicturesMissingKeepsTheStripGoingWhileABoxIsUp)
{
    base.addNumbered(3);
    std::set<int> odd;
    for (int number = 1; number < 32; number += 2)
        odd.insert(number);
    writePictures(odd);
    reading = 8;
    create();
    ASSERT_TRUE(answerer.seen().isEmpty());
    advances = true; // picture draws now fall on missing and present pictures alike
    QString lastPair = form->Label1->text() + form->Label2->text();
    int pairChanges = 0;
    std::set<int> picturesShown;
    int mostBoxesOfOneText = 0;
    answerer.setHold([&] {
        const QStringList texts = openBoxTexts();
        for (const QString &text : texts)
            mostBoxesOfOneText = std::max(mostBoxesOfOneText, int(texts.count(text)));
        const QString pair = form->Label1->text() + form->Label2->text();
        pairChanges += pair != lastPair;
        lastPair = pair;
        picturesShown.insert(shownPicture().width() - 100);
        return pairChanges < 10; // every box stays up until then
    });
    form->Timer1->setInterval(2);
    form->Timer1->setEnabled(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pairChanges >= 10 && !answerer.seen().isEmpty(); }, 20000))
        << pairChanges << " pair changes, " << answerer.seen().size() << " boxes answered";
    form->Timer1->setEnabled(false);
    EXPECT_GE(picturesShown.size(), 3u);
    EXPECT_EQ(mostBoxesOfOneText, 1);
    EXPECT_LE(answerer.mostOpenAtOnce(), int(odd.size()));
    for (const QString &text : answerer.texts())
        EXPECT_TRUE(text.startsWith("Cannot open file shapes")) << text.toStdString();
}

TEST_F(StripWindowTest, CorruptPictureReportsLibjpegsMessageNumber)
{
    base.addNumbered(3);
    writePictures();
    QFile corrupt(pictureFileName(7));
    ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly | QIODevice::Truncate));
    corrupt.write("this is no picture");
    corrupt.close();
    create();
    EXPECT_EQ(answerer.texts(), QStringList{"JPEG error #53."}); // JERR_NO_SOI
    EXPECT_EQ(shownPicture(), QSize(500, 120));
    EXPECT_FALSE(form->Timer1->isEnabled());
}

TEST_F(StripWindowTest, ReconnectLeavesTheTableOpenUntilTheNextTick)
{
    base.addNumbered(3);
    writePictures();
    create();
    click(form->Button3);
    EXPECT_EQ(answerer.texts(), QStringList{"Переконнект прошел успешно."});
    EXPECT_EQ(answerer.seen().first().icon, QMessageBox::NoIcon);
    EXPECT_TRUE(form->Table1.isOpen());
    reading = 11;
    tick();
    expectPair(1);
    EXPECT_FALSE(form->Table1.isOpen());
}

TEST_F(StripWindowTest, ReconnectThatCannotOpenShowsNoSuccess)
{
    base.addNumbered(3);
    writePictures();
    create();
    QFile::remove(base.directory() + "/enru.db");
    click(form->Button3);
    ASSERT_EQ(answerer.seen().size(), 1);
    EXPECT_EQ(answerer.seen().first().icon, QMessageBox::Critical);
    EXPECT_FALSE(form->Table1.isOpen());
}

TEST_F(StripWindowTest, HelpShowsTheHelpWindowAndCloseEndsTheProgram)
{
    base.addNumbered(1);
    writePictures();
    create();
    vocab::frame::TForm2 help;
    vocab::frame::Form2 = &help;
    click(form->Button4);
    EXPECT_TRUE(help.isVisible());
    EXPECT_TRUE(form->Timer1->isEnabled());
    vocab::frame::Form2 = nullptr;

    click(form->Button2);
    EXPECT_TRUE(vocab::frame::endRequested());
}

TEST_F(StripWindowTest, ShowTimeCheckEndsTheProgramOnAnEmptyTable)
{
    writePictures();
    create();
    EXPECT_EQ(answerer.seen().size(), 1); // the empty-store message of the start-up draw
    form->FormShow();
    EXPECT_TRUE(vocab::frame::endRequested());
    EXPECT_FALSE(form->Table1.isOpen());
}

// The divider, dragged with the mouse. The divider moves during a drag, so each point is given
// by its distance from the press on the screen.
class DividerDragTest : public StripWindowTest {
protected:
    void SetUp() override
    {
        StripWindowTest::SetUp();
        form = std::make_unique<TForm1>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        ASSERT_EQ(form->height(), 71);
    }

    void press()
    {
        const QPoint point = form->Splitter1->rect().center();
        m_pressOnScreen = form->Splitter1->mapToGlobal(point);
        QTest::mousePress(form->Splitter1, Qt::LeftButton, {}, point);
    }
    void moveBy(int distance) { QTest::mouseMove(form->Splitter1, pointAt(distance)); }
    void release(int distance) { QTest::mouseRelease(form->Splitter1, Qt::LeftButton, {}, pointAt(distance)); }
    void drag(int distance)
    {
        press();
        moveBy(distance);
        release(distance);
    }
    int barHeight() const { return form->Panel2->height(); }

private:
    QPoint pointAt(int distance) const { return form->Splitter1->mapFromGlobal(m_pressOnScreen + QPoint(0, distance)); }

    QPoint m_pressOnScreen;
};

TEST_F(DividerDragTest, ResizesTheControlBarLiveWithinItsLimits)
{
    press();
    moveBy(10);
    EXPECT_EQ(barHeight(), 37);
    EXPECT_EQ(form->Splitter1->y(), 37);
    EXPECT_EQ(form->Panel1->geometry(), QRect(0, 39, 500, 32));
    EXPECT_EQ(form->Image1->geometry(), QRect(1, 1, 498, 30));
    moveBy(100);
    EXPECT_EQ(barHeight(), 59); // client height 71 - 12
    release(100);
}

TEST_F(DividerDragTest, CollapsesTheBarAndBringsItBack)
{
    drag(-17); // 27 - 17 = 10: collapses
    EXPECT_EQ(barHeight(), 2);
    EXPECT_EQ(form->Panel1->geometry(), QRect(0, 4, 500, 67));
    EXPECT_EQ(form->Image1->size(), kLargestPictureArea); // the most of a picture that shows
    drag(8);
    EXPECT_EQ(barHeight(), 2);
    drag(9);
    EXPECT_EQ(barHeight(), 11);
}

TEST_F(DividerDragTest, APhotographFillsTheAreaAndASmallPictureLeavesThePanelAroundIt)
{
    base.addNumbered(3);
    writePictures();
    QImage photograph(3000, 2000, QImage::Format_RGB32);
    photograph.fill(QColor(200, 120, 40));
    ASSERT_TRUE(photograph.save(pictureFileName(9), "JPG"));
    create(); // picture 7: 107 x 50
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    drag(-17); // the whole client height but the divider shows the picture
    const QColor face = form->Panel1->palette().color(QPalette::Window);
    QImage area = form->Panel1->grab().toImage();
    EXPECT_NEAR(area.pixelColor(3, 3).blue(), 160, 8);
    EXPECT_EQ(area.pixelColor(1 + 107 + 2, 3), face);
    EXPECT_EQ(area.pixelColor(3, 1 + 50 + 2), face);

    advances = true;
    reading = 9;
    tick();
    EXPECT_EQ(shownPicture(), kLargestPictureArea);
    area = form->Panel1->grab().toImage();
    for (const QPoint corner : {QPoint(1, 1), QPoint(1, 65), QPoint(498, 65), QPoint(498, 1)}) {
        const QColor pixel = area.pixelColor(corner);
        EXPECT_NEAR(pixel.red(), 200, 8) << corner.x() << ", " << corner.y();
        EXPECT_NEAR(pixel.blue(), 40, 8) << corner.x() << ", " << corner.y();
    }
}

TEST_F(DividerDragTest, EscapeEndsTheDragWhereItIs)
{
    press();
    moveBy(6);
    QTest::keyClick(form->Edit1, Qt::Key_Escape);
    EXPECT_FALSE(form->Splitter1->dragging());
    moveBy(20);
    release(20);
    EXPECT_EQ(barHeight(), 33);
}

// A strip over one record with a transcription, under the answer and transcription settings
// each case writes before the window is built.
class AnswerSettingsTest : public StripWindowTest {
protected:
    AnswerSettingsTest()
        : StripWindowTest({{1, QStringLiteral("hedgehog"), QStringLiteral("ёж"), QStringLiteral("ˈhedʒhɒɡ")}})
    {
    }

    void createWith(const QByteArray &settings)
    {
        home.writeSettings("[strips]\n" + settings);
        writePictures();
        create();
    }

    vocab::frame::testing::ConfigHome home;
};

struct AnswerCase {
    const char *name;
    QByteArray settings;
    const char *label1;
    const char *label2;
    bool label2Waits; // hidden at first, shown after the setting's seconds
};

class AnswerCases : public AnswerSettingsTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(AnswerCases, ShowTheWordsInTheirPlacesAndTheSecondOneWhenItsTimeHasCome)
{
    const AnswerCase &c = GetParam();
    createWith(c.settings);
    EXPECT_EQ(form->Label1->text(), QString::fromUtf8(c.label1));
    EXPECT_EQ(form->Label2->text(), QString::fromUtf8(c.label2));
    EXPECT_FALSE(form->Label1->isHidden());
    EXPECT_EQ(form->Label2->isHidden(), c.label2Waits);
    EXPECT_EQ(form->wordShow().isAnswerPending(), c.label2Waits);
    EXPECT_EQ(form->Transcription, nullptr);
    if (c.label2Waits) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !form->Label2->isHidden(); }, 5000));
        EXPECT_FALSE(form->wordShow().isAnswerPending());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnswerCases,
    ::testing::Values(AnswerCase{"AsDesigned", "", "hedgehog", "ёж", false},
                      AnswerCase{"RussianLater", "russianAfterSeconds=1\n", "hedgehog", "ёж", true},
                      AnswerCase{"RussianFirst", "russianFirst=true\n", "ёж", "hedgehog", false},
                      AnswerCase{"RussianFirstEnglishLater", "russianFirst=true\nrussianAfterSeconds=1\n", "ёж",
                                 "hedgehog", true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(AnswerSettingsTest, AWaitingAnswerNeverShowsOnceTheNextTickHasBegun)
{
    createWith("russianAfterSeconds=60\n");
    ASSERT_TRUE(form->wordShow().isAnswerPending());
    base.removeAll(); // the next tick ends on the empty store, before it shows any pair
    tick();
    EXPECT_FALSE(form->wordShow().isAnswerPending());
    EXPECT_TRUE(form->Label2->isHidden());
}

struct SpeechCase {
    const char *name;
    QByteArray settings;
    bool speaks;
};

class SpeechCases : public AnswerSettingsTest, public ::testing::WithParamInterface<SpeechCase> {};

TEST_P(SpeechCases, OnlyTheSettingMakesAVoiceWhichSaysTheEnglishWordOfEveryPair)
{
    const SpeechCase &c = GetParam();
    vocab::strip_tick::testing::VoiceLog log;
    voice = log.maker();
    createWith(c.settings);
    tick();
    tick();
    EXPECT_EQ(form->wordShow().speaks(), c.speaks);
    EXPECT_EQ(log.made, c.speaks ? 1 : 0);
    EXPECT_EQ(log.said, c.speaks ? QStringList(3, QStringLiteral("hedgehog")) : QStringList());
    EXPECT_TRUE(answerer.texts().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, SpeechCases,
                         ::testing::Values(SpeechCase{"Off", "", false}, SpeechCase{"On", "speakEnglish=true\n", true}),
                         [](const auto &info) { return std::string(info.param.name); });

struct TranscriptionCase {
    const char *name;
    QByteArray settings;
    bool recordHasOne;
};

class TranscriptionCases : public AnswerSettingsTest, public ::testing::WithParamInterface<TranscriptionCase> {};

TEST_P(TranscriptionCases, ShowsBesideTheEnglishWordInsideThePictureAreaWithoutGrowingTheWindow)
{
    const TranscriptionCase &c = GetParam();
    if (!c.recordHasOne) {
        base.removeAll();
        base.add(QStringLiteral("hedgehog"), QStringLiteral("ёж"));
    }
    createWith("transcription=true\n" + c.settings);
    ASSERT_NE(form->Transcription, nullptr);
    QLabel *english = form->Label1->text() == QStringLiteral("hedgehog") ? form->Label1 : form->Label2;
    EXPECT_EQ(form->size(), vocab::frame::vocstripDesign().clientSize);
    if (!c.recordHasOne) {
        EXPECT_TRUE(form->Transcription->isHidden());
        return;
    }
    EXPECT_EQ(form->Transcription->text(), QStringLiteral("ˈhedʒhɒɡ"));
    EXPECT_FALSE(form->Transcription->isHidden());
    EXPECT_GT(form->Transcription->x(), english->geometry().right());
    EXPECT_LE(form->Transcription->y(), english->y() + english->height() / 2);
    // All of it, down to its letters' tails, is within what the picture area shows.
    EXPECT_TRUE(form->Panel1->contentsRect().contains(form->Transcription->geometry()));
}

INSTANTIATE_TEST_SUITE_P(Cases, TranscriptionCases,
                         ::testing::Values(TranscriptionCase{"EnglishFirst", "", true},
                                           TranscriptionCase{"RussianFirst", "russianFirst=true\n", true},
                                           TranscriptionCase{"RecordWithoutOne", "", false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(AnswerSettingsTest, TheTranscriptionWaitsWithTheEnglishWordItWouldGiveAway)
{
    createWith("transcription=true\nrussianFirst=true\nrussianAfterSeconds=1\n");
    EXPECT_TRUE(form->Label2->isHidden());
    EXPECT_TRUE(form->Transcription->isHidden());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->Label2->isHidden(); }, 5000));
    EXPECT_FALSE(form->Transcription->isHidden());
}

} // namespace
} // namespace vocab::vocstrip
