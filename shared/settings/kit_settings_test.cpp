// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/settings/kit_settings.h"

#include "shared/frame/testing/config_home.h"

#include "shared/core/failure.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

#include <optional>

namespace {

using vocab::frame::testing::ConfigHome;

// Checks the settings functions against real INI files in a configuration folder made for each
// test. A ConfigHome has to be constructed before the first settings call, because the file's path
// is worked out from the configuration folder at every call. Two tables feed raw file text to a
// reader and compare the parsed value, and the other tests cover the path, the defaults, writing
// beside foreign keys and a failed write.
TEST(KitSettingsTest, LivesInTheVocabFolderOfTheUsersConfiguration)
{
    const ConfigHome home;
    EXPECT_EQ(vocab::settings::settingsFilePath(), home.path() + QStringLiteral("/vocab/vocab.ini"));
}

struct StepAsideCase {
    std::optional<QByteArray> file; // none: no settings file
    bool stepAside;
};

class StepAsideSettingTest : public testing::TestWithParam<StepAsideCase> {};

TEST_P(StepAsideSettingTest, IsOnOnlyWhereTheUserTurnedItOn)
{
    const ConfigHome home;
    // With nullopt nothing is written, so the reader meets a missing file, which is a different
    // case from a file without the key.
    if (GetParam().file)
        home.writeSettings(*GetParam().file);
    EXPECT_EQ(vocab::settings::stepAsideForFullscreen(), GetParam().stepAside)
        << (GetParam().file ? GetParam().file->constData() : "no file");
}

// The spaces around "=" and the CRLF line ends must not change the value. The last case has the
// right key in the wrong section: the lookup is for "strips/stepAsideForFullscreen", so
// "other/stepAsideForFullscreen" does not count.
INSTANTIATE_TEST_SUITE_P(Table, StepAsideSettingTest,
                         testing::Values(StepAsideCase{std::nullopt, false}, StepAsideCase{"", false},
                                         StepAsideCase{"[strips]\n", false},
                                         StepAsideCase{"[strips]\nstepAsideForFullscreen=true\n", true},
                                         StepAsideCase{"[strips]\r\nstepAsideForFullscreen = true\r\n", true},
                                         StepAsideCase{"[strips]\nstepAsideForFullscreen=false\n", false},
                                         StepAsideCase{"[other]\nstepAsideForFullscreen=true\n", false}));

} // namespace

namespace {

TEST(KitSettingsTest, EverySettingIsOffUntilTheUserTurnsItOn)
{
    const ConfigHome home;
    for (const vocab::settings::Setting &setting : vocab::settings::kitSettings()) {
        EXPECT_FALSE(setting.defaultValue) << setting.key.toStdString();
        EXPECT_FALSE(vocab::settings::isOn(setting.key)) << setting.key.toStdString();
        // Comparing addresses also catches a key listed twice: the search stops at the first
        // match, so the second entry would get the address of the first.
        EXPECT_EQ(vocab::settings::findSetting(setting.key), &setting);
    }
    EXPECT_EQ(vocab::settings::findSetting(QStringLiteral("strips/nothing")), nullptr);
}

// The [mine] section stands for keys the kit does not know; a write must leave them alone, as well
// as the kit's other settings.
TEST(KitSettingsTest, WritingOneSettingKeepsTheRestOfTheFile)
{
    const ConfigHome home;
    home.writeSettings("[strips]\nstepAsideForFullscreen=true\n[mine]\nnote=kept\n");
    vocab::settings::setOn(vocab::settings::kRememberStrips, true);
    EXPECT_TRUE(vocab::settings::rememberStrips());
    EXPECT_TRUE(vocab::settings::stepAsideForFullscreen());
    const QSettings file(vocab::settings::settingsFilePath(), QSettings::IniFormat);
    EXPECT_EQ(file.value(QStringLiteral("mine/note")).toString(), QStringLiteral("kept"));
    // Writing false over a stored true shows that the second write replaces the first value, since
    // the file now holds the key and the default plays no part.
    vocab::settings::setOn(vocab::settings::kRememberStrips, false);
    EXPECT_FALSE(vocab::settings::rememberStrips());
}

struct SecondsCase {
    QByteArray file;
    int seconds;
};

class SecondsSettingTest : public testing::TestWithParam<SecondsCase> {};

// A value typed wrong by hand must not stop a strip from starting: it reads as off.
TEST_P(SecondsSettingTest, ReadsAWholeNumberWithinItsRangeAndOffOtherwise)
{
    const ConfigHome home;
    home.writeSettings(GetParam().file);
    EXPECT_EQ(vocab::settings::answerAfterSeconds(), GetParam().seconds) << GetParam().file.constData();
}

// The value 7 is read despite the spaces around it. -2 is a whole number but below 0, so it reads
// as 0; "soon" and "2.5" fail to parse and read as 0 too; 99999999 parses and is cut to the 3600
// given in the settings table.
INSTANTIATE_TEST_SUITE_P(Table, SecondsSettingTest,
                         testing::Values(SecondsCase{"", 0}, SecondsCase{"[strips]\nrussianAfterSeconds=3\n", 3},
                                         SecondsCase{"[strips]\nrussianAfterSeconds = 7 \n", 7},
                                         SecondsCase{"[strips]\nrussianAfterSeconds=-2\n", 0},
                                         SecondsCase{"[strips]\nrussianAfterSeconds=soon\n", 0},
                                         SecondsCase{"[strips]\nrussianAfterSeconds=2.5\n", 0},
                                         SecondsCase{"[strips]\nrussianAfterSeconds=99999999\n", 3600}));

TEST(KitSettingsTest, AFileThatCannotBeWrittenIsAFailureNamingIt)
{
    const ConfigHome home;
    home.writeSettings(""); // makes the folder
    // A folder where the file should be: no user can write it, not even root.
    QFile::remove(vocab::settings::settingsFilePath());
    // mkpath makes a folder with the file's own name, which works only once the file is gone,
    // hence the removal before it. Without this folder the write below would succeed.
    ASSERT_TRUE(QDir().mkpath(vocab::settings::settingsFilePath()));
    try {
        vocab::settings::setOn(vocab::settings::kRememberStrips, true);
        // Reached only if setOn returns normally. FAIL records the failure and returns from the
        // test without throwing a vocab::Failure, so the handler below cannot hide it.
        FAIL() << "no failure";
    } catch (const vocab::Failure &failure) {
        EXPECT_TRUE(failure.message().contains(vocab::settings::settingsFilePath())) << failure.message().toStdString();
    }
}

} // namespace
