// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The programs' desktop entries pass the freedesktop.org validator.

#include "shared/test_support/process_run.h"

#include <gtest/gtest.h>

#include <QStandardPaths>

namespace {

class DesktopEntry : public testing::TestWithParam<const char *> {};

TEST_P(DesktopEntry, PassesDesktopFileValidate)
{
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        GTEST_SKIP() << "desktop-file-validate is not installed (package desktop-file-utils)";
    const QString entry =
        QStringLiteral(VOCAB_PACKAGING_SOURCE_DIR "/desktop/%1.desktop").arg(QLatin1String(GetParam()));
    const vocab::test_support::ProcessRun run = vocab::test_support::runProcess(validator, {entry});
    const QString report = run.out + run.err;
    EXPECT_EQ(run.exitCode, 0) << report.toStdString();
    EXPECT_EQ(report, QString()) << "the validator warns";
}

INSTANTIATE_TEST_SUITE_P(Programs, DesktopEntry, testing::Values("vocedit", "vocstrip", "vocblink"));

} // namespace
