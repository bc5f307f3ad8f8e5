// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flash_strip/flash_window.h"

#include "flash_strip/flash_option.h"
#include "flash_strip/testing/flash_base.h"
#include "flash_strip/testing/input_answerer.h"

#include "shared/core/failure.h"
#include "shared/frame/help_window.h"
#include "shared/frame/main_window.h"
#include "shared/frame/program_windows.h"
#include "shared/frame/testing/application.h"
#include "shared/frame/testing/box_answerer.h"
#include "shared/frame/testing/config_home.h"
#include "shared/settings/kit_settings.h"
#include "shared/store/testing/paradox_writer.h"
#include "shared/strips/strip_memory.h"
#include "shared/strips/strip_place.h"
#include "shared/strips/testing/voice_log.h"
#include "shared/test_support/qt_print.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace vocab::vocblink {
namespace {

using vocab::store::WordRecord;
using vocab::store::testing::WordBase;

// A flash strip on the screen over a word base of its own.
class FlashWindow : public ::testing::Test, public vocab::frame::testing::WithApplication {
protected:
    // The base is filled before a window exists, because FormCreate reads it. Derived fixtures
    // pass their own records where the number or content of the words matters.
    explicit FlashWindow(const std::vector<WordRecord> &words = WordBase::numbered(3))
        : base(words)
    {
        // A request left by an earlier test would make the destructor and the test of the close
        // command see an end nobody asked for here.
        vocab::frame::clearEndRequest();
    }
    ~FlashWindow() override
    {
        if (vocab::frame::endRequested()) {
            // The end request calls QCoreApplication::exit, after which every new event loop
            // (the boxes of later tests) returns at once, until the application's own loop
            // has run: run it for a moment.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            QCoreApplication::exec();
        }
        // Cleared after the check above has read it, so that the next test in the process starts
        // without a request.
        vocab::frame::clearEndRequest();
    }

    // Builds the window, runs its creation handler and shows it, as the start-up does.
    TForm1 &start(vocab::strip_tick::VoiceMaker voice = vocab::strip_tick::makeSpeechVoice)
    {
        // A second call replaces the window of the first. The clock is passed as its default just
        // to reach the second parameter, the voice.
        form = std::make_unique<TForm1>(vocab::strip_tick::utcMillisecondOfDay, std::move(voice));
        // A failure here leaves start() as an exception before the window is shown, so tests of a
        // failing start-up call FormCreate themselves.
        form->FormCreate();
        show();
        return *form;
    }
    // ASSERT_TRUE returns from the function it stands in, so this must return void and cannot be
    // folded into start(), which returns a reference.
    void show()
    {
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        QCoreApplication::sendPostedEvents(); // lays the labels out to their texts
    }
    // Emits the timer's signal directly, so a test neither waits for the interval nor needs Timer1
    // to be running.
    void tick() { Q_EMIT form->Timer1->timeout(); }
    // Paints the window with its labels into an image. POINT is a point of the window, which is
    // the same pixel of the image at a device pixel ratio of 1.
    QColor pixel(QPoint point) const { return form->grab().toImage().pixelColor(point); }
    // A point of the black area, below the words, and a corner inside each word label where
    // no letter reaches: all three show the window's colour.
    void expectStripColour(const QColor &colour) const
    {
        // The stored colour and the painted one are checked apart: windowColour() could be right
        // while a label still has its old background.
        EXPECT_EQ(form->windowColour(), colour);
        // A long word in Label1 can reach x 120, but y 27 lies under the labels, whose tops are at
        // y 2 and 1.
        EXPECT_EQ(pixel({120, 27}), colour);
        // QRect::bottomRight() is the last pixel inside: a label from x 8 that is 100 wide gives x
        // 107, not 108.
        EXPECT_EQ(pixel(form->Label1->geometry().bottomRight()), colour);
        EXPECT_EQ(pixel(form->Label2->geometry().bottomRight()), colour);
    }

    // Declared before the window, so it is destroyed after it and the tables outlast their user.
    testing::FlashBase base;
    std::unique_ptr<TForm1> form;
};

// FormCreate is not called, so these are the design's values: texts Label1 and Label2, a stopped
// Timer1 at 1000 ms and the designed database names. The start-up tests rely on them to tell which
// step was reached.
TEST_F(FlashWindow, IsBuiltFromItsDesign)
{
    form = std::make_unique<TForm1>();
    show();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Vocblink"));
    EXPECT_FALSE(form->windowIcon().pixmap(32).isNull());
    EXPECT_EQ(form->Label1->text(), QStringLiteral("Label1"));
    EXPECT_EQ(form->Label2->text(), QStringLiteral("Label2"));
    EXPECT_EQ(form->Label1->pos(), QPoint(8, 2));
    EXPECT_EQ(form->Label2->pos(), QPoint(152, 1));
    for (const QLabel *label : {form->Label1, form->Label2}) {
        EXPECT_EQ(label->font().pixelSize(), 16);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), clLime);
        // With its own background a label paints over the window, which is why a flash has to
        // recolour the labels as well.
        EXPECT_TRUE(label->autoFillBackground());
        EXPECT_EQ(label->size(), label->sizeHint());
    }
    EXPECT_FALSE(form->Memo1->isVisible());
    EXPECT_EQ(form->Memo1->geometry(), QRect(8, 64, 57, 25));
    EXPECT_FALSE(form->EDPrev->isVisible());
    EXPECT_EQ(form->EDPrev->geometry(), QRect(72, 64, 57, 21));
    EXPECT_TRUE(form->EDPrev->text().isEmpty());
    QStringList items;
    for (const QAction *item : form->PopupMenu1->actions())
        items << item->text();
    // N2 starts with the "on" caption before the option has been read, so a start-up that fails
    // early leaves that caption standing.
    EXPECT_EQ(items,
              QStringList(
                  {QStringLiteral("Задержка"), kFlashOnCaption, QStringLiteral("Помощь"), QStringLiteral("Закрыть")}));
    EXPECT_EQ(form->Timer1->interval(), 1000u);
    EXPECT_FALSE(form->Timer1->isEnabled());
    EXPECT_EQ(form->Timer2->interval(), 50u);
    EXPECT_FALSE(form->Timer2->isEnabled());
    EXPECT_EQ(form->OpenDialog1FileName, QStringLiteral("alias.dat"));
    EXPECT_EQ(form->Table1.databaseName(), QStringLiteral("vocbase1"));
    EXPECT_EQ(form->Table1.tableName(), QStringLiteral("enru.DB"));
    EXPECT_EQ(form->Table2.databaseName(), QStringLiteral("vocbase"));
    EXPECT_EQ(form->Table2.tableName(), QStringLiteral("blum.db"));
    expectStripColour(clBlack);
}

TEST_F(FlashWindow, StartUpReadsTheOptionAndDrawsWithoutAFlash)
{
    // Stored before start(), since FormCreate reads the option. With "Y" the test shows that the
    // start-up draw itself does not flash; the flash belongs to a tick.
    base.setOptionRecords({"Y"});
    start();
    EXPECT_EQ(form->N2->text(), kFlashOnCaption);
    EXPECT_EQ(form->Table1.databaseName(), base.directory());
    EXPECT_EQ(form->Table2.tableName(), QStringLiteral("blum.db"));
    // The draw is random among three records, so just the common beginning of their words can be
    // checked.
    EXPECT_TRUE(form->Label1->text().startsWith(QStringLiteral("word")));
    EXPECT_TRUE(form->Label2->text().startsWith(QStringLiteral("слово")));
    EXPECT_EQ(form->Timer1->interval(), 10000u);
    EXPECT_TRUE(form->Timer1->isEnabled());
    EXPECT_FALSE(form->Timer2->isEnabled());
    EXPECT_FALSE(form->Table1.isOpen());
    EXPECT_FALSE(form->Table2.isOpen());
    expectStripColour(clBlack);
}

TEST_F(FlashWindow, MissingOptionTableRefusesEveryToggle)
{
    base.removeOptionTable();
    form = std::make_unique<TForm1>();
    // The exception comes from FormCreate, not from the constructor, so the window exists and its
    // menu can still be used.
    EXPECT_THROW(form->FormCreate(), vocab::Failure);
    // Has to exist before the triggers: a failing menu command shows its error in a modal box,
    // which would otherwise wait for a user.
    vocab::frame::testing::BoxAnswerer user;
    form->N2->trigger();
    form->N2->trigger();
    // Two boxes for two triggers: a failed toggle does not change what the next one does. ASSERT
    // keeps seen()[0] from being read in an empty list.
    ASSERT_EQ(user.seen().size(), 2);
    EXPECT_EQ(user.seen()[0].icon, QMessageBox::Critical);
    EXPECT_EQ(form->N2->text(), kFlashOnCaption);
}

// The words are still in the former Paradox store: the start-up says what the file is and how to
// convert it, instead of the store's error for a foreign file.
TEST_F(FlashWindow, StartUpNamesAParadoxWordTableAndItsConversion)
{
    const QString table = QDir(base.directory()).filePath(QStringLiteral("enru.db"));
    ASSERT_TRUE(QFile::remove(table));
    vocab::store::testing::writeParadoxWordTable(table, 1251, WordBase::numbered(2));
    form = std::make_unique<TForm1>();
    // Caught by hand instead of with EXPECT_THROW, because the text of the failure is what matters
    // here.
    try {
        form->FormCreate();
        FAIL() << "the start-up read a Paradox table";
    } catch (const vocab::Failure &failure) {
        EXPECT_TRUE(failure.message().contains(QStringLiteral(" is a Paradox table: convert it with voctool migrate ")))
            << failure.message().toStdString();
    }
    // The design's text is still there: the failure came before a pair was shown.
    EXPECT_EQ(form->Label1->text(), QStringLiteral("Label1"));
}

// A file the start-up needs is missing: the creation handler stops at its step, and what the
// later steps would have done stays undone (the option is stored as off).
struct StartUpFailureCase {
    // Becomes part of the test's name through the generator at the instantiation, so it must be
    // unique in its list and made of letters and digits.
    const char *name;
    const char *missingFile;
    QString caption;  // of N2: read from the option table, or the design's
    quint32 interval; // of Timer1: set to 10 s just before the start-up draw, or the design's
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Without it a failing case would be printed as raw bytes.
void PrintTo(const StartUpFailureCase &c, std::ostream *out)
{
    *out << c.name;
}

class StartUpFailures : public FlashWindow, public ::testing::WithParamInterface<StartUpFailureCase> {};

TEST_P(StartUpFailures, LeaveTheLaterStepsUndone)
{
    // "N" differs from the design's caption, so the "off" caption proves that the option table was
    // read. With "Y" the two could not be told apart.
    base.setOptionRecords({"N"});
    ASSERT_TRUE(QFile::remove(QDir(base.directory()).filePath(GetParam().missingFile)));
    form = std::make_unique<TForm1>();
    EXPECT_THROW(form->FormCreate(), vocab::Failure);
    EXPECT_EQ(form->N2->text(), GetParam().caption);
    EXPECT_EQ(form->Timer1->interval(), GetParam().interval);
    // This holds for the missing word table too, where the interval is already 10000: the timer is
    // not running until the start-up draw has succeeded.
    EXPECT_FALSE(form->Timer1->isEnabled());
    EXPECT_EQ(form->Label1->text(), QStringLiteral("Label1"));
    EXPECT_EQ(form->Label2->text(), QStringLiteral("Label2"));
}

// The rows follow the order of the start-up. Without the locator file or the option table nothing
// has changed yet; without the word table the option has been read and the interval set to 10000,
// and the draw is what fails.
INSTANTIATE_TEST_SUITE_P(MissingFiles, StartUpFailures,
                         ::testing::Values(StartUpFailureCase{"LocatorFile", "alias.dat", kFlashOnCaption, 1000},
                                           StartUpFailureCase{"OptionTable", "blum.db", kFlashOnCaption, 1000},
                                           StartUpFailureCase{"WordTable", "enru.db", kFlashOffCaption, 10000}),
                         [](const auto &info) { return std::string(info.param.name); });

enum class Spot { Black, OverLabel1, OverLabel2 };

// Press and release are separate places, because the release point alone decides whether the menu
// opens.
struct MenuCase {
    const char *name;
    Spot press;
    Spot release;
    Qt::MouseButton button;
    bool opens;
};

void PrintTo(const MenuCase &c, std::ostream *out)
{
    *out << c.name;
}

class MenuOpening : public FlashWindow, public ::testing::WithParamInterface<MenuCase> {
protected:
    // Reads the labels' current geometry, so the window must be built and laid out first.
    QPoint at(Spot spot) const
    {
        switch (spot) {
        case Spot::OverLabel1:
            return form->Label1->geometry().center();
        case Spot::OverLabel2:
            return form->Label2->geometry().center();
        case Spot::Black:
            break;
        }
        // Label1 starts at x 8 and Label2 at x 152. With the short design texts x 120 is free; a
        // long English word could cover it.
        return {120, 14}; // between the words
    }
};

TEST_P(MenuOpening, OnlyARightReleaseOverTheBlackAreaOpensIt)
{
    const MenuCase &c = GetParam();
    // The menu works without FormCreate, and leaving it out keeps the short design texts and with
    // them the gap between the labels.
    form = std::make_unique<TForm1>();
    show();
    // Both events are sent to the window itself, even for a point over a label, so the window has
    // to tell from the position what lies there.
    QTest::mousePress(form.get(), c.button, {}, at(c.press));
    QTest::mouseRelease(form.get(), c.button, {}, at(c.release));
    EXPECT_EQ(form->PopupMenu1->isVisible(), c.opens);
    if (c.opens) {
        EXPECT_EQ(form->PopupMenu1->pos(), form->mapToGlobal(at(c.release)));
    }
    // An open pop-up would otherwise still be on the screen when the window is destroyed. Hiding a
    // closed menu does nothing.
    form->PopupMenu1->hide();
}

// The two mixed cases pin the rule down: pressed on a label and released on black opens the menu,
// the reverse does not.
INSTANTIATE_TEST_SUITE_P(
    Releases, MenuOpening,
    ::testing::Values(MenuCase{"RightOnBlack", Spot::Black, Spot::Black, Qt::RightButton, true},
                      MenuCase{"RightOnLabel1", Spot::OverLabel1, Spot::OverLabel1, Qt::RightButton, false},
                      MenuCase{"RightOnLabel2", Spot::OverLabel2, Spot::OverLabel2, Qt::RightButton, false},
                      MenuCase{"PressOnLabelReleaseOnBlack", Spot::OverLabel1, Spot::Black, Qt::RightButton, true},
                      MenuCase{"PressOnBlackReleaseOnLabel", Spot::Black, Spot::OverLabel2, Qt::RightButton, false},
                      MenuCase{"LeftOnBlack", Spot::Black, Spot::Black, Qt::LeftButton, false},
                      MenuCase{"MiddleOnBlack", Spot::Black, Spot::Black, Qt::MiddleButton, false}),
    [](const auto &info) { return std::string(info.param.name); });

struct DelayAnswerCase {
    const char *name;
    std::optional<QString> answer; // nullopt: Cancel
    // Whether Timer1 runs after the answer. A refused answer stops it, while Cancel and an empty
    // OK let it run on.
    bool running;
    // In milliseconds. 10000 is the start-up's delay, so it marks the answers that left the
    // interval alone.
    quint32 interval;
    QString message = {}; // of the error box; empty: none
};

void PrintTo(const DelayAnswerCase &c, std::ostream *out)
{
    *out << c.name;
}

class DelayAnswers : public FlashWindow, public ::testing::WithParamInterface<DelayAnswerCase> {};

TEST_P(DelayAnswers, SetTheTimerOrLeaveItStopped)
{
    const DelayAnswerCase &c = GetParam();
    start();
    // Both answerers are in place before the trigger, because the input window and the error box
    // are modal and the trigger returns after they have closed.
    testing::InputAnswerer user;
    vocab::frame::testing::BoxAnswerer boxes;
    user.willAnswer(c.answer);
    form->Delay1->trigger();

    ASSERT_EQ(user.seen().size(), 1u);
    EXPECT_EQ(user.seen()[0].caption, QStringLiteral("Задержка"));
    EXPECT_EQ(user.seen()[0].prompt, QStringLiteral("Введите задержку (в сек.)"));
    EXPECT_EQ(user.seen()[0].text, QString());
    EXPECT_EQ(user.seen()[0].maxLength, 255);
    EXPECT_EQ(form->Timer1->isEnabled(), c.running);
    EXPECT_EQ(form->Timer1->interval(), c.interval);
    // The whole list is compared, so a box shown after a good answer fails the test as well.
    EXPECT_EQ(boxes.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
}

// The interval is a 32-bit count of milliseconds, at most 4294967295. 4294967 s gives 4294967000
// and fits; 4294968 s gives 4294968000 and does not.
const QString kRange = QStringLiteral("Задержка должна быть от 0 до 4294967 секунд.");

// A blank before the number is accepted and one after it is refused. Zero is a valid delay: the
// timer runs with interval 0.
INSTANTIATE_TEST_SUITE_P(Answers, DelayAnswers,
                         ::testing::Values(DelayAnswerCase{"Five", QStringLiteral("5"), true, 5000},
                                           DelayAnswerCase{"SevenAfterBlank", QStringLiteral(" 7"), true, 7000},
                                           DelayAnswerCase{"SevenBeforeBlank", QStringLiteral("7 "), false, 10000,
                                                           QStringLiteral("'7 ' is not a valid integer value.")},
                                           DelayAnswerCase{"BlankOnly", QStringLiteral(" "), false, 10000,
                                                           QStringLiteral("' ' is not a valid integer value.")},
                                           DelayAnswerCase{"Letters", QStringLiteral("abc"), false, 10000,
                                                           QStringLiteral("'abc' is not a valid integer value.")},
                                           DelayAnswerCase{"Zero", QStringLiteral("0"), true, 0},
                                           DelayAnswerCase{"Cancel", std::nullopt, true, 10000},
                                           DelayAnswerCase{"EmptyOk", QString(), true, 10000},
                                           DelayAnswerCase{"Negative", QStringLiteral("-5"), false, 10000, kRange},
                                           DelayAnswerCase{"Longest", QStringLiteral("4294967"), true, 4294967000u},
                                           DelayAnswerCase{"BeyondThirtyTwoBits", QStringLiteral("4294968"), false,
                                                           10000, kRange}),
                         [](const auto &info) { return std::string(info.param.name); });

// The delay of the last run comes back only with the remember setting on; an answer that sets
// no delay keeps the one kept before.
struct RememberCase {
    const char *name;
    bool remember;
    // Timer1's interval after the start-up, in milliseconds: the kept 3000 or the usual 10000.
    quint32 atStart;
    std::optional<QString> answer;
    // The interval in the strip's memory after the answer, in milliseconds.
    quint32 keptAfter;
};

class RememberedDelay : public FlashWindow, public ::testing::WithParamInterface<RememberCase> {};

TEST_P(RememberedDelay, ComesBackOnlyWithTheSettingOn)
{
    const RememberCase &c = GetParam();
    const vocab::frame::testing::ConfigHome home;
    vocab::settings::setOn(vocab::settings::kRememberStrips, c.remember);
    vocab::settings::StripMemory memory(QStringLiteral("vocblink"));
    // 3000 is neither the usual 10000 nor the 5000 of the answer, so each result shows where it
    // came from. It is stored even with the setting off, which lets the "Off" case prove that the
    // strip ignores it.
    memory.setTickInterval(3000);
    start();
    EXPECT_EQ(form->Timer1->interval(), c.atStart);
    testing::InputAnswerer user;
    // Needed for the answer "abc", which brings up the error box.
    vocab::frame::testing::BoxAnswerer boxes;
    user.willAnswer(c.answer);
    form->Delay1->trigger();
    EXPECT_EQ(memory.tickInterval(), c.keptAfter);
}

// With the setting off the answer 5 leaves the kept 3000 untouched. "OnZero" is the special one: 0
// does set the timer, but it is not kept, so the next start gets 3000 again.
INSTANTIATE_TEST_SUITE_P(Cases, RememberedDelay,
                         ::testing::Values(RememberCase{"Off", false, 10000, QStringLiteral("5"), 3000},
                                           RememberCase{"On", true, 3000, QStringLiteral("5"), 5000},
                                           RememberCase{"OnRefused", true, 3000, QStringLiteral("abc"), 3000},
                                           RememberCase{"OnZero", true, 3000, QStringLiteral("0"), 3000}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(FlashWindow, TickWithTheOptionOnFlashesForOnePeriodOfTimer2)
{
    base.setOptionRecords({"Y"});
    start();
    const QString before = form->EDPrev->text();
    tick();
    // EDPrev changes with the draw, so a new text shows that the tick really drew and did not just
    // change the colour.
    EXPECT_NE(form->EDPrev->text(), before);
    expectStripColour(clGreen);
    EXPECT_TRUE(form->Timer2->isEnabled());
    EXPECT_EQ(form->Timer2->interval(), 50u);

    // The flash cannot end before the spy is connected, as the timer needs the event loop and that
    // first runs inside wait().
    QSignalSpy flashEnd(form->Timer2, &vocab::frame::Timer::timeout);
    // Returns at the first signal, normally after about 50 ms; 5000 is just the limit for a slow
    // machine. The window's own handler was connected before the spy and so has run by then.
    ASSERT_TRUE(flashEnd.wait(5000));
    expectStripColour(clBlack);
    EXPECT_FALSE(form->Timer2->isEnabled());
}

TEST_F(FlashWindow, TickWithTheOptionOffStaysBlack)
{
    base.setOptionRecords({"N"});
    start();
    tick();
    expectStripColour(clBlack);
    EXPECT_FALSE(form->Timer2->isEnabled());
}

TEST_F(FlashWindow, TogglingTouchesNeitherTheColourNorTimer2)
{
    base.setOptionRecords({"N"});
    start();
    // Turns the option on. The strip stays black, because the colour changes at the next tick and
    // not at the toggle.
    form->N2->trigger();
    EXPECT_EQ(form->N2->text(), kFlashOnCaption);
    expectStripColour(clBlack);
    EXPECT_FALSE(form->Timer2->isEnabled());

    tick();
    form->N2->trigger(); // off in the middle of a flash: the flash runs its course
    EXPECT_EQ(form->N2->text(), kFlashOffCaption);
    expectStripColour(clGreen);
    EXPECT_TRUE(form->Timer2->isEnabled());
    QSignalSpy flashEnd(form->Timer2, &vocab::frame::Timer::timeout);
    ASSERT_TRUE(flashEnd.wait(5000));
    // The first tick after the flash has ended follows the option as it is now, off.
    tick();
    expectStripColour(clBlack);
}

class OneWordFlashWindow : public FlashWindow {
protected:
    // With one record a tick can only draw the same pair again, so the flash must not depend on
    // the words having changed.
    OneWordFlashWindow()
        : FlashWindow({{1, QStringLiteral("extraordinarily"), QStringLiteral("чрезвычайно"), {}}})
    {
    }
};

TEST_F(OneWordFlashWindow, StillFlashesAtEveryTickAndTheLabelsFitTheWords)
{
    base.setOptionRecords({"Y"});
    start();
    EXPECT_EQ(form->Label1->text(), QStringLiteral("extraordinarily"));
    EXPECT_EQ(form->Label1->size(), form->Label1->sizeHint());
    EXPECT_EQ(form->Label2->size(), form->Label2->sizeHint());
    // Shows that the label has grown with its text; the comparison with the size hint alone would
    // also hold for a short word.
    EXPECT_GT(form->Label1->width(), 100);
    tick();
    // The only record is number 0 in EDPrev, although its first field is 1.
    EXPECT_EQ(form->EDPrev->text(), QStringLiteral("0"));
    expectStripColour(clGreen);
}

class BlankWordFlashWindow : public FlashWindow {
protected:
    // The Russian word is empty, and a draw that meets it fails.
    BlankWordFlashWindow()
        : FlashWindow({{1, QStringLiteral("word"), QString(), {}}})
    {
    }
};

TEST_F(BlankWordFlashWindow, FailedTickHasNoFlash)
{
    base.setOptionRecords({"Y"});
    form = std::make_unique<TForm1>();
    // The start-up draw already meets the empty word, so start() cannot be used and the window is
    // shown by hand afterwards.
    EXPECT_THROW(form->FormCreate(), vocab::Failure);
    show();
    vocab::frame::testing::BoxAnswerer user;
    // Called directly, FormCreate let the failure through to the caller; raised in a tick, the
    // same kind of failure ends in an error box.
    tick();
    EXPECT_EQ(user.texts(), QStringList{QStringLiteral("Invalid variant type conversion.")});
    // The English word is in place although the tick failed: the pair is shown one word after the
    // other, and the failure comes at the second.
    EXPECT_EQ(form->Label1->text(), QStringLiteral("word"));
    // The failure leaves the tick before its last step, the flash.
    expectStripColour(clBlack);
    EXPECT_FALSE(form->Timer2->isEnabled());
}

// Two running copies of the strip, both started with the option off.
TEST_F(FlashWindow, TwoCopiesNoticeEachOthersToggleOnlyAtTheirOwn)
{
    base.setOptionRecords({"N"});
    // copyA is the fixture's window, so tick() and expectStripColour() speak of it. copyB is
    // driven through its own timer.
    TForm1 &copyA = start();
    TForm1 copyB;
    copyB.FormCreate();
    EXPECT_EQ(copyB.N2->text(), kFlashOffCaption);

    copyA.N2->trigger();
    EXPECT_EQ(copyA.N2->text(), kFlashOnCaption);
    EXPECT_EQ(base.optionRecords(), testing::OptionRecords{"Y"});
    EXPECT_EQ(copyB.N2->text(), kFlashOffCaption);
    // copyB still goes by the "off" it read at its start, although the table now says "Y": a tick
    // does not read the option again.
    Q_EMIT copyB.Timer1->timeout();
    // Only the stored colour is checked, as copyB is never shown.
    EXPECT_EQ(copyB.windowColour(), clBlack);

    copyB.N2->trigger(); // reads "Y", writes "N", and shows what it wrote
    EXPECT_EQ(base.optionRecords(), testing::OptionRecords{"N"});
    EXPECT_EQ(copyB.N2->text(), kFlashOffCaption);
    EXPECT_EQ(copyA.N2->text(), kFlashOnCaption);
    Q_EMIT copyB.Timer1->timeout();
    EXPECT_EQ(copyB.windowColour(), clBlack);
    // The reverse case: the table says "N" by now, but copyA goes by its own last toggle and
    // flashes.
    tick();
    expectStripColour(clGreen);
}

TEST_F(FlashWindow, HelpShowsTheHelpWindowAndCloseEndsTheProgram)
{
    start();
    vocab::frame::TForm2 help(QPoint(213, 153));
    // The menu command reaches the help window through this global pointer, which the test has to
    // set itself.
    vocab::frame::Form2 = &help;
    form->N1->trigger();
    EXPECT_TRUE(help.isVisible());
    // HELP is a local object, so the pointer must not outlive it.
    vocab::frame::Form2 = nullptr;

    EXPECT_FALSE(vocab::frame::endRequested());
    // No event loop of the application is running here, so the test goes on after the request. The
    // fixture's destructor then makes event loops usable again.
    form->N3->trigger();
    EXPECT_TRUE(vocab::frame::endRequested());
}

// A flash strip over one record with a transcription, under the answer and transcription
// settings each case writes before the window is built.
class AnswerSettingsWindow : public FlashWindow {
protected:
    AnswerSettingsWindow()
        : FlashWindow({{1, QStringLiteral("hedgehog"), QStringLiteral("ёж"), QStringLiteral("ˈhedʒhɒɡ")}})
    {
    }

    // SETTINGS are whole lines, each with its line end, put under the [strips] heading. They are
    // written before start(), since the window takes them up when it is built.
    void startWith(const QByteArray &settings)
    {
        home.writeSettings("[strips]\n" + settings);
        start();
    }

    // Whether the strip shows a pixel of COLOUR inside AREA.
    bool showsColourIn(const QColor &colour, const QRect &area) const
    {
        // Painted once for the whole search and not once per pixel.
        const QImage strip = form->grab().toImage();
        // QRect's bottom and right are inside the area, hence <=. For an empty area the loops do
        // not run and the answer is false.
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                // An exact match: the blended pixels at the edges of letters do not count, so a
                // letter needs at least one pixel of full colour.
                if (strip.pixelColor(x, y) == colour)
                    return true;
            }
        }
        return false;
    }

    vocab::frame::testing::ConfigHome home;
};

TEST_F(AnswerSettingsWindow, OnlyTheSpeechSettingMakesAVoiceWhichSaysTheEnglishWordOfEveryPair)
{
    vocab::strip_tick::testing::VoiceLog log;
    home.writeSettings("[strips]\n");
    start(log.maker());
    tick();
    EXPECT_FALSE(form->wordShow().speaks());
    // The log serves both windows of this test, so the counts further down are right only because
    // the first one made no voice.
    EXPECT_EQ(log.made, 0);

    home.writeSettings("[strips]\nspeakEnglish=true\n");
    start(log.maker());
    tick();
    tick();
    EXPECT_TRUE(form->wordShow().speaks());
    EXPECT_EQ(log.made, 1);
    // Three: one for the start-up draw and one for each of the two ticks.
    EXPECT_EQ(log.said, QStringList(3, QStringLiteral("hedgehog")));
    EXPECT_EQ(log.stops, 2);
}

TEST_F(AnswerSettingsWindow, AsDesignedShowsBothWordsAtOnceAndNoTranscription)
{
    startWith("");
    EXPECT_EQ(form->Label1->text(), QStringLiteral("hedgehog"));
    EXPECT_EQ(form->Label2->text(), QStringLiteral("ёж"));
    EXPECT_TRUE(form->Label2->isVisible());
    EXPECT_FALSE(form->wordShow().isAnswerPending());
    EXPECT_EQ(form->Transcription, nullptr);
}

TEST_F(AnswerSettingsWindow, RussianFirstTakesTheEnglishPlaceAndTheEnglishWordComesLater)
{
    startWith("russianFirst=true\nrussianAfterSeconds=1\n");
    EXPECT_EQ(form->Label1->text(), QStringLiteral("ёж"));
    EXPECT_EQ(form->Label2->text(), QStringLiteral("hedgehog"));
    // The label already holds the English word but stays hidden until the delay of one second is
    // over.
    EXPECT_FALSE(form->Label2->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->Label2->isVisible(); }, 5000));
}

TEST_F(AnswerSettingsWindow, TheTranscriptionShowsInItsOwnColourBesideTheEnglishWordWithinTheStrip)
{
    startWith("transcription=true\n");
    ASSERT_NE(form->Transcription, nullptr);
    EXPECT_EQ(form->Transcription->text(), QStringLiteral("ˈhedʒhɒɡ"));
    EXPECT_TRUE(form->Transcription->isVisible());
    // A transcription does not widen the window; what does not fit is cut off at the right.
    EXPECT_EQ(form->size(), vocab::frame::vocblinkDesign().clientSize);
    const QRect shown = form->Transcription->geometry();
    EXPECT_GT(shown.left(), form->Label1->geometry().right());
    // Just the first pixel column at full text height has to lie inside, as the end of a long
    // transcription may be cut off.
    EXPECT_TRUE(form->rect().contains(QRect(shown.topLeft(), QSize(1, form->Transcription->fontMetrics().height()))));
    // Clipped to the window, because the label can reach past the painted image.
    EXPECT_TRUE(showsColourIn(clAqua, shown.intersected(form->rect())));
    EXPECT_FALSE(showsColourIn(clAqua, form->Label1->geometry()));
}

} // namespace
} // namespace vocab::vocblink
