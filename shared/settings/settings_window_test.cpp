// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/settings/settings_window.h"

#include "shared/frame/testing/application.h"
#include "shared/frame/testing/config_home.h"
#include "shared/settings/kit_settings.h"
#include "shared/test_support/no_qt_plugins.h"
#include "shared/test_support/process_run.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

using vocab::frame::testing::ConfigHome;
using vocab::settings::kRememberStrips;
using vocab::settings::kSpeakEnglish;
using vocab::settings::kStepAsideForFullscreen;

// Checks the settings window against a real settings file, and the command-line tool that reads
// and writes the same settings. The window tests write a file or change boxes, then save, and
// compare what the window shows with what the kit's own readers or a second process find. The
// tool's tests run it as a process and check its exit code, its output and the stored value. In
// the fixture the order matters: the application base comes before the members, and the settings
// home before the window, whose constructor already reads the file.
class SettingsWindowTest : public testing::Test, vocab::frame::testing::WithApplication {
protected:
    QPushButton *button(QDialogButtonBox::StandardButton which)
    {
        return window.findChild<QDialogButtonBox *>()->button(which);
    }

    ConfigHome home;
    vocab::settings::SettingsWindow window;
};

TEST_F(SettingsWindowTest, ShowsEverySettingAsTheFileHasItWhenShown)
{
    // With no file written yet, each setting must have a box and be off.
    for (const vocab::settings::Setting &setting : vocab::settings::kitSettings()) {
        ASSERT_NE(window.box(setting.key), nullptr) << setting.key.toStdString();
        EXPECT_FALSE(window.box(setting.key)->isChecked()) << setting.key.toStdString();
    }
    // Written after the window was built, so only the reading at show can check the box.
    home.writeSettings("[strips]\nremember=true\n");
    window.show();
    EXPECT_TRUE(window.box(kRememberStrips)->isChecked());
    EXPECT_FALSE(window.box(kStepAsideForFullscreen)->isChecked());
}

TEST_F(SettingsWindowTest, SaveWritesTheFileThatASecondProgramReads)
{
    window.show();
    window.box(kRememberStrips)->setChecked(true);
    QTest::mouseClick(button(QDialogButtonBox::Save), Qt::LeftButton);
    // The window closes only when save() returned true, so this also shows that the save
    // succeeded.
    EXPECT_FALSE(window.isVisible());

    // A process of its own can know the value only from the file, not from this program's memory.
    const auto run = vocab::test_support::runProcess(QStringLiteral(VOCTOOL_PATH), {QStringLiteral("settings")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("strips/remember=on"))) << run.out.toStdString();
    // A setting the user did not touch must still read as off after the save.
    EXPECT_TRUE(run.out.contains(QStringLiteral("strips/stepAsideForFullscreen=off"))) << run.out.toStdString();
}

TEST_F(SettingsWindowTest, ASecondsSettingIsItsBoxAndItsSecondsWhichOnlyAnOnBoxKeeps)
{
    using vocab::settings::kAnswerAfterSeconds;
    home.writeSettings("[strips]\nrussianAfterSeconds=4\n");
    window.show();
    QSpinBox *seconds = window.secondsBox(kAnswerAfterSeconds);
    ASSERT_NE(seconds, nullptr);
    // A plain on or off setting has no seconds beside it, and load() and save() tell the kinds
    // apart by this null.
    EXPECT_EQ(window.secondsBox(kRememberStrips), nullptr);
    EXPECT_TRUE(window.box(kAnswerAfterSeconds)->isChecked());
    // Enabled by the toggling of the box while the file was loaded, without a click.
    EXPECT_TRUE(seconds->isEnabled());
    EXPECT_EQ(seconds->value(), 4);

    seconds->setValue(9);
    ASSERT_TRUE(window.save());
    EXPECT_EQ(vocab::settings::answerAfterSeconds(), 9);
    // The spin box still holds 9, but the box decides: off is stored as 0.
    window.box(kAnswerAfterSeconds)->setChecked(false);
    EXPECT_FALSE(seconds->isEnabled());
    ASSERT_TRUE(window.save());
    EXPECT_EQ(vocab::settings::answerAfterSeconds(), 0);
}

TEST_F(SettingsWindowTest, WithoutASpeechEngineTheSpeechBoxSaysSoOnceWhileItIsOn)
{
    // Made before the speech box is switched on, because the window looks for an engine at that
    // moment, and kept to the end of the test.
    const vocab::test_support::NoQtPlugins noEngines;
    window.show();
    EXPECT_FALSE(window.speechProblem()->isVisible());
    // The first round makes the look for an engine; the second must show the kept answer again.
    for (int round = 0; round < 2; ++round) {
        window.box(kSpeakEnglish)->setChecked(true);
        EXPECT_TRUE(window.speechProblem()->isVisible());
        EXPECT_TRUE(window.speechProblem()->text().contains(QStringLiteral("qt6-speech-flite-plugin")))
            << window.speechProblem()->text().toStdString();
        window.box(kSpeakEnglish)->setChecked(false);
        EXPECT_FALSE(window.speechProblem()->isVisible());
    }
    int saying = 0;
    // Hidden labels are searched too, so the count finds the message though the box is off by now.
    // Each label that has the words adds 1, and a sum of 2 would mean it is said twice.
    for (const QLabel *label : window.findChildren<QLabel *>())
        saying += label->text().contains(QStringLiteral("speech engine"));
    EXPECT_EQ(saying, 1);
    ASSERT_TRUE(window.save()); // the setting is the user's all the same
    // The last round left the box off, and that is what was saved.
    EXPECT_FALSE(vocab::settings::speakEnglish());
}

TEST_F(SettingsWindowTest, WithAWorkingSpeechEngineTheSpeechBoxSaysNothing)
{
    // Already on in the file, so showing the window makes it look for an engine. The test
    // therefore needs one that works on the machine it runs on.
    home.writeSettings("[strips]\nspeakEnglish=true\n");
    window.show();
    EXPECT_TRUE(window.box(kSpeakEnglish)->isChecked());
    EXPECT_FALSE(window.speechProblem()->isVisible()) << window.speechProblem()->text().toStdString();
}

TEST_F(SettingsWindowTest, CloseWritesNothing)
{
    window.show();
    window.box(kRememberStrips)->setChecked(true);
    QTest::mouseClick(button(QDialogButtonBox::Close), Qt::LeftButton);
    // No file at all may appear: neither reading the settings nor closing the window creates one.
    EXPECT_FALSE(QFile::exists(vocab::settings::settingsFilePath()));
    EXPECT_FALSE(vocab::settings::rememberStrips());
}

TEST_F(SettingsWindowTest, AFileThatCannotBeWrittenIsSaidInTheWindowWhichStaysOpen)
{
    ASSERT_TRUE(QDir().mkpath(vocab::settings::settingsFilePath())); // a folder in its place
    window.show();
    window.box(kRememberStrips)->setChecked(true);
    // Clicked instead of calling save(), because the closing that must not happen belongs to the
    // button.
    QTest::mouseClick(button(QDialogButtonBox::Save), Qt::LeftButton);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.box(kRememberStrips)->isChecked());
    bool said = false;
    // The label must be visible as well, since a hidden problem label could hold the words unseen
    // by the user.
    for (const QLabel *label : window.findChildren<QLabel *>())
        said = said || (label->isVisible() && label->text().startsWith(QStringLiteral("Cannot write file ")));
    EXPECT_TRUE(said);
}

// The text of the window's problem line, empty while it is hidden.
QString problemShown(const QWidget &window)
{
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        // The colour marks the two problem labels among the others. The speech one has it too, so
        // this serves tests in which the speech box is off.
        if (label->isVisible() && label->styleSheet().contains(QStringLiteral("color")))
            return label->text();
    }
    return {};
}

TEST_F(SettingsWindowTest, ALessonsRangesAreItsBoxAndTheirTextWhichTheWindowChecksBeforeWritingAnything)
{
    using vocab::settings::kLessonNumbers;
    using vocab::settings::NumberRange;
    home.writeSettings("[learning]\nlessonNumbers=\"1-50, 120-130\"\n");
    window.show();
    QLineEdit *ranges = window.rangesBox(kLessonNumbers);
    ASSERT_NE(ranges, nullptr);
    // A setting without ranges has no such line.
    EXPECT_EQ(window.rangesBox(kRememberStrips), nullptr);
    EXPECT_TRUE(window.box(kLessonNumbers)->isChecked());
    EXPECT_TRUE(ranges->isEnabled());
    EXPECT_EQ(ranges->text(), QStringLiteral("1-50, 120-130"));

    // Ranges that are none: said, and nothing written, not even the other boxes.
    ranges->setText(QStringLiteral("7, 30-20"));
    // Changed together with the wrong ranges, so that a save that wrote only part of the window
    // would show.
    window.box(kRememberStrips)->setChecked(true);
    EXPECT_FALSE(window.save());
    EXPECT_TRUE(problemShown(window).startsWith(QStringLiteral("'30-20' is no range of record numbers")))
        << problemShown(window).toStdString();
    // The file still holds the ranges from the start of the test, not the 7 that was read before
    // the wrong part.
    EXPECT_EQ(vocab::settings::lessonNumbers(), (std::vector<NumberRange>{{1, 50}, {120, 130}}));
    EXPECT_FALSE(vocab::settings::rememberStrips());

    // Parted by a space only; the tool must later print it with the comma and space of the written
    // form.
    ranges->setText(QStringLiteral("7 20-30"));
    ASSERT_TRUE(window.save());
    // A save that succeeds also takes away the message of the one that failed.
    EXPECT_TRUE(problemShown(window).isEmpty());
    const auto run = vocab::test_support::runProcess(QStringLiteral(VOCTOOL_PATH),
                                                     {QStringLiteral("settings"), kLessonNumbers});
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("learning/lessonNumbers=7, 20-30\t"))) << run.out.toStdString();
    // An off box keeps no ranges, whatever its text.
    window.box(kLessonNumbers)->setChecked(false);
    EXPECT_FALSE(ranges->isEnabled());
    // The line still reads "7 20-30" at this save, yet an empty list is stored.
    ASSERT_TRUE(window.save());
    EXPECT_TRUE(vocab::settings::lessonNumbers().empty());
    window.load();
    // Read back from the file, no ranges must give a box that is off.
    EXPECT_FALSE(window.box(kLessonNumbers)->isChecked());
}

TEST(VoctoolSettingsTest, SetsALessonsRangesThatTheWindowThenShows)
{
    using vocab::settings::kLessonNumbers;
    const ConfigHome home;
    const QString voctool = QStringLiteral(VOCTOOL_PATH);
    auto run = vocab::test_support::runProcess(
        voctool, {QStringLiteral("settings"), kLessonNumbers, QStringLiteral("120-130,1-50")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The order given is kept, though 120 is above 1, and the missing space is filled in by the
    // written form.
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("learning/lessonNumbers=120-130, 1-50\t"))) << run.out.toStdString();
    {
        // The application is declared first, so it is there before the window is built and
        // outlives it.
        vocab::frame::testing::WithApplication app;
        vocab::settings::SettingsWindow window;
        window.load();
        EXPECT_TRUE(window.box(kLessonNumbers)->isChecked());
        EXPECT_EQ(window.rangesBox(kLessonNumbers)->text(), QStringLiteral("120-130, 1-50"));
    }
    // A word, a range that falls, and blank text. The parser takes blank text as no ranges, but
    // the tool must refuse it: switching off is asked for with "off".
    for (const QString &wrong : {QStringLiteral("on"), QStringLiteral("5-1"), QStringLiteral(" ")}) {
        run = vocab::test_support::runProcess(voctool, {QStringLiteral("settings"), kLessonNumbers, wrong});
        EXPECT_EQ(run.exitCode, 2) << wrong.toStdString();
        EXPECT_FALSE(run.err.isEmpty());
    }
    // Both ranges set at the start are still there, so the refused calls changed nothing.
    EXPECT_EQ(vocab::settings::lessonNumbers().size(), 2u);
    run = vocab::test_support::runProcess(voctool, {QStringLiteral("settings"), kLessonNumbers, QStringLiteral("off")});
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("learning/lessonNumbers=off\t"))) << run.out.toStdString();
    EXPECT_TRUE(vocab::settings::lessonNumbers().empty());
}

TEST(VoctoolSettingsTest, SwitchesASettingThatTheProgramsThenRead)
{
    const ConfigHome home;
    const QString voctool = QStringLiteral(VOCTOOL_PATH);
    auto run = vocab::test_support::runProcess(voctool,
                                               {QStringLiteral("settings"), kRememberStrips, QStringLiteral("on")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(vocab::settings::rememberStrips());
    run = vocab::test_support::runProcess(voctool, {QStringLiteral("settings"), kRememberStrips});
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("strips/remember=on"))) << run.out.toStdString();

    // Holds what follows "settings" on the command line: first a key that does not exist, then a
    // known key with a value that is neither on nor off.
    struct Wrong {
        QStringList args;
    };
    for (const Wrong &wrong :
         {Wrong{{QStringLiteral("strips/nothing")}}, Wrong{{kRememberStrips, QStringLiteral("yes")}}}) {
        run = vocab::test_support::runProcess(voctool, QStringList{QStringLiteral("settings")} + wrong.args);
        EXPECT_EQ(run.exitCode, 2) << wrong.args.join(u' ').toStdString();
        EXPECT_FALSE(run.err.isEmpty());
    }
    // Still on after both refusals.
    EXPECT_TRUE(vocab::settings::rememberStrips());
}

TEST(VoctoolSettingsTest, SetsTheSecondsOfASecondsSetting)
{
    const ConfigHome home;
    const QString voctool = QStringLiteral(VOCTOOL_PATH);
    const QString key = vocab::settings::kAnswerAfterSeconds;
    auto run = vocab::test_support::runProcess(voctool, {QStringLiteral("settings"), key, QStringLiteral("5")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("strips/russianAfterSeconds=5"))) << run.out.toStdString();
    // Read in this process from what the tool wrote in its own.
    EXPECT_EQ(vocab::settings::answerAfterSeconds(), 5);

    // Values the tool must refuse with exit code 2: a word, a negative number and 3601.
    for (const QString &wrong : {QStringLiteral("on"), QStringLiteral("-1"), QStringLiteral("3601")}) {
        run = vocab::test_support::runProcess(voctool, {QStringLiteral("settings"), key, wrong});
        EXPECT_EQ(run.exitCode, 2) << wrong.toStdString();
        EXPECT_FALSE(run.err.isEmpty());
    }
    // The 5 set before the refusals still stands.
    EXPECT_EQ(vocab::settings::answerAfterSeconds(), 5);
}

} // namespace
