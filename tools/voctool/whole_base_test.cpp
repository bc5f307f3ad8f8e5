// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// copy and migrate make a new base whole or not at all: killed at any point, they leave the
// target without a base, never with half of one.

#include "shared/store/testing/any_base.h"
#include "shared/store/testing/behind_the_table.h"
#include "shared/store/testing/paradox_writer.h"
#include "shared/store/testing/word_base.h"
#include "shared/test_support/process_run.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

namespace {

using vocab::store::testing::AnyBase;
using vocab::store::testing::AnyBaseTest;
using vocab::store::testing::BaseKind;
using vocab::store::testing::defineAlias;
using vocab::store::testing::ServerDatabase;
using vocab::store::testing::WordBase;
using vocab::test_support::ProcessRun;

constexpr int kKills = 20;
// Enough records that a run lasts long enough to be killed in the middle of each of its steps.
constexpr int kRecords = 10000;

ProcessRun voctool(const QStringList &arguments)
{
    return vocab::test_support::runProcess(QStringLiteral(VOCTOOL_PATH), arguments);
}

QString exported(const QString &name)
{
    const ProcessRun run = voctool({QStringLiteral("export"), name});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    return run.out;
}

// Where a new base goes: a folder that does not exist yet, or an empty server database.
class Target {
public:
    explicit Target(BaseKind kind)
    {
        if (kind == BaseKind::Directory) {
            m_name = QDir(m_folder.path()).filePath(QStringLiteral("new"));
            return;
        }
        m_server.emplace();
        m_name = defineAlias(m_server->uri());
    }
    const QString &name() const { return m_name; }
    // Whether any table of a base is there.
    bool holdsATable() const
    {
        if (!m_server)
            return QFileInfo::exists(QDir(m_name).filePath(QStringLiteral("enru.db")))
                || QFileInfo::exists(QDir(m_name).filePath(QStringLiteral("blum.db")));
        return vocab::store::testing::numberFromServer(
                   m_server->connectionString(),
                   QStringLiteral("SELECT (to_regclass('enru') IS NOT NULL OR to_regclass('blum') IS NOT NULL)::int"))
            == 1;
    }

private:
    QTemporaryDir m_folder;
    std::optional<ServerDatabase> m_server;
    QString m_name;
};

// Runs voctool with ARGUMENTS (TARGET for "@target") once to its end to learn how long a run
// lasts, then KILLS more times, each killed with SIGKILL at its own point spread evenly over
// that time, and checks that each target holds no table or the whole base WHOLE exports.
void killAtSpreadPoints(BaseKind kind, const QStringList &arguments, const QString &whole)
{
    const auto argumentsFor = [&](const Target &target) {
        QStringList list = arguments;
        list.replaceInStrings(QStringLiteral("@target"), target.name());
        return list;
    };
    const Target timed(kind);
    QElapsedTimer clock;
    clock.start();
    const ProcessRun full = voctool(argumentsFor(timed));
    const qint64 runMs = clock.elapsed();
    ASSERT_EQ(full.exitCode, 0) << full.err.toStdString();
    ASSERT_EQ(exported(timed.name()), whole);

    int untouched = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const Target target(kind);
        QProcess run;
        run.start(QStringLiteral(VOCTOOL_PATH), argumentsFor(target));
        ASSERT_TRUE(run.waitForStarted(10000));
        // The point of the fault itself, not a wait for a condition.
        std::this_thread::sleep_for(std::chrono::milliseconds(runMs * kill / kKills));
        ::kill(pid_t(run.processId()), SIGKILL);
        ASSERT_TRUE(run.waitForFinished(30000));
        if (!target.holdsATable()) {
            ++untouched;
            continue;
        }
        EXPECT_EQ(exported(target.name()), whole) << "killed after " << runMs * kill / kKills << " ms";
        const ProcessRun check = voctool({QStringLiteral("check"), target.name()});
        EXPECT_EQ(check.exitCode, 0) << check.err.toStdString();
    }
    // The first point falls before anything is written: the check above has seen both outcomes.
    EXPECT_GT(untouched, 0);
}

class WholeOrNothing : public AnyBaseTest {};

TEST_P(WholeOrNothing, CopyKilledAtAnyPointLeavesNoBaseOrAWholeOne)
{
    const WordBase source(WordBase::numbered(kRecords));
    killAtSpreadPoints(GetParam(), {QStringLiteral("copy"), source.directory(), QStringLiteral("@target")},
                       exported(source.directory()));
}

TEST_P(WholeOrNothing, MigrateKilledAtAnyPointLeavesNoBaseOrAWholeOne)
{
    const QTemporaryDir old;
    vocab::store::testing::writeParadoxWordTable(QDir(old.path()).filePath(QStringLiteral("ENRU.DB")), 1251,
                                                 WordBase::numbered(kRecords));
    vocab::store::testing::writeParadoxOptionTable(QDir(old.path()).filePath(QStringLiteral("BLUM.DB")),
                                                   QStringLiteral("Y"));
    const WordBase expected(WordBase::numbered(kRecords));
    killAtSpreadPoints(GetParam(), {QStringLiteral("migrate"), old.path(), QStringLiteral("@target")},
                       exported(expected.directory()));
}

INSTANTIATE_TEST_SUITE_P(BothKinds, WholeOrNothing, ::testing::Values(BaseKind::Directory, BaseKind::Server),
                         vocab::store::testing::baseKindName);

} // namespace
