#include "shared/frame/strip_settings.h"

#include "shared/frame/testing/config_home.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using vocab::frame::testing::ConfigHome;

TEST(StripSettingsTest, LivesInTheVocabFolderOfTheUsersConfiguration)
{
    const ConfigHome home;
    EXPECT_EQ(vocab::frame::settingsFilePath(), home.path() + QStringLiteral("/vocab/vocab.ini"));
}

struct StepAsideCase {
    std::optional<QByteArray> file; // none: no settings file
    bool stepAside;
};

class StepAsideSettingTest : public testing::TestWithParam<StepAsideCase> {};

TEST_P(StepAsideSettingTest, IsOnOnlyWhereTheUserTurnedItOn)
{
    const ConfigHome home;
    if (GetParam().file)
        home.writeSettings(*GetParam().file);
    EXPECT_EQ(vocab::frame::stepAsideForFullscreen(), GetParam().stepAside)
        << (GetParam().file ? GetParam().file->constData() : "no file");
}

INSTANTIATE_TEST_SUITE_P(Table, StepAsideSettingTest, testing::Values(
    StepAsideCase{std::nullopt, false},
    StepAsideCase{"", false},
    StepAsideCase{"[strips]\n", false},
    StepAsideCase{"[strips]\nstepAsideForFullscreen=true\n", true},
    StepAsideCase{"[strips]\r\nstepAsideForFullscreen = true\r\n", true},
    StepAsideCase{"[strips]\nstepAsideForFullscreen=false\n", false},
    StepAsideCase{"[other]\nstepAsideForFullscreen=true\n", false}));

} // namespace
