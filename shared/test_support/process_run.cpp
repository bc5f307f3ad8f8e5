// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/test_support/process_run.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace vocab::test_support {

ProcessRun runProcess(const QString &program, const QStringList &arguments, const RunOptions &options)
{
    constexpr int kPatienceMs = 120000;
    QProcess process;
    if (options.environment)
        process.setProcessEnvironment(*options.environment);
    process.start(program, arguments);
    process.write(options.input);
    process.closeWriteChannel();
    const std::string name = program.toStdString();
    EXPECT_TRUE(process.waitForFinished(kPatienceMs)) << name << " did not finish";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << name << " crashed";
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace vocab::test_support
