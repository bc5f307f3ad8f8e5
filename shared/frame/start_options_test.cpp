// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/frame/start_options.h"

#include <gtest/gtest.h>

namespace {

using vocab::frame::parseStartOptions;

// One row of the table: `arguments` go in and the remaining fields say what the parse must return,
// while `what` only labels a failed check.
struct Case {
    const char *what;
    QStringList arguments; // after the program's path
    // Empty when the program is to go on starting; the rows expect 0 for help and 2 for a refused
    // command line.
    std::optional<int> exitCode;
    bool userKit;
    const char *said; // a part of the message, empty when there is none
};

class StartOptionsTest : public ::testing::TestWithParam<Case> {};

TEST_P(StartOptionsTest, ReadsTheCommandLine)
{
    const Case &c = GetParam();
    // The path stands first, as in argv. The expected texts name only its last part, `vocedit`.
    const auto options = parseStartOptions(QStringList{QStringLiteral("/opt/kit/bin/vocedit")} + c.arguments);
    EXPECT_EQ(options.exitCode, c.exitCode) << c.what;
    // Checked for runs that end too: `--user-kit --help` must give false, although the option was
    // read before the help.
    EXPECT_EQ(options.userKit, c.userKit) << c.what;
    // Every string contains the empty one, so a row without a message needs a check of its own;
    // `contains` alone would let an unwanted message pass.
    if (*c.said == '\0')
        EXPECT_TRUE(options.message.isEmpty()) << c.what << ": " << options.message.toStdString();
    else
        EXPECT_TRUE(options.message.contains(QString::fromUtf8(c.said)))
            << c.what << ": " << options.message.toStdString();
}

// Some rows depend on how words are consumed. In `-qwindowtitle --bogus --user-kit` the title
// takes `--bogus` as its value, so nothing is unknown and the kit option still counts, while after
// `--` the same `--user-kit` is a plain argument and gives 2. The text "Shows this help.\n
// --user-kit" spans a line break, so an option listed between the two would fail its row.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartOptionsTest,
    ::testing::Values(
        Case{"nothing", {}, std::nullopt, false, ""}, Case{"the menu's start", {"--user-kit"}, std::nullopt, true, ""},
        Case{"help by the program's name", {"--help"}, 0, false, "Usage: vocedit [options]\n"},
        Case{"help names the option", {"-h"}, 0, false, "--user-kit"},
        Case{"help wins over the rest", {"--user-kit", "--help"}, 0, false, "Usage: vocedit"},
        Case{"help shows no Qt option", {"--help"}, 0, false, "Shows this help.\n  --user-kit"},
        Case{
            "an unknown option", {"--bogus"}, 2, false, "vocedit: Unknown option 'bogus'.\nUsage: vocedit [options]\n"},
        Case{"letters are not bundled", {"-hu"}, 2, false, "Unknown option 'hu'"},
        Case{"an argument", {"words.tsv"}, 2, false, "vocedit: Unexpected argument 'words.tsv'.\nUsage: vocedit"},
        Case{"after the options' end", {"--", "--user-kit"}, 2, false, "Unexpected argument '--user-kit'"},
        Case{"a value for a flag", {"--user-kit=yes"}, 2, false, "Usage: vocedit"},
        Case{"a Qt option without its value", {"-platform"}, 2, false, "Missing value after '-platform'"},
        Case{"Qt's options with values",
             {"-platform", "xcb", "-style=Fusion", "-geometry", "+10+10", "-display", ":1", "-qwindowtitle", "Words",
              "-session", "s1"},
             std::nullopt,
             false,
             ""},
        Case{"Qt's flags", {"-reverse", "--nograb", "-widgetcount"}, std::nullopt, false, ""},
        Case{
            "a Qt value that looks like an option", {"-qwindowtitle", "--bogus", "--user-kit"}, std::nullopt, true, ""},
        Case{"Qt's option and an unknown one", {"-platform", "xcb", "--bogus"}, 2, false, "Unknown option 'bogus'"}));

} // namespace
