// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// voctool setup and voctool autostart as a user runs them: a copy of the built program in the
// bin/ folder of a scratch prefix, with the kit's data in share/vocab beside it.

#include "shared/kit/testing/installed_data.h"
#include "shared/store/testing/word_base.h"
#include "shared/test_support/files.h"
#include "shared/test_support/process_run.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace vocab::kit::testing;
using vocab::test_support::readFile;
using vocab::test_support::writeFile;
using ToolRun = vocab::test_support::ProcessRun;

// Runs the built voctool as a child process and judges it by its exit code, its error text and the
// files it leaves. Each test gets a fresh scratch directory: m_data is set up with the prefix's
// data folder, SetUp() copies the program in, and voctool() starts that copy with the home and XDG
// folders turned to paths under the same directory. The tests then read back what setup or
// autostart wrote. Exit code 1 stands for a refusal because of what is on disk, 2 for a wrong
// command line.
class KitCommands : public testing::Test {
protected:
    void SetUp() override
    {
        // The folder has to exist first, as QFile::copy() creates no directories. The copy keeps
        // the source's permissions, so it can be executed.
        ASSERT_TRUE(QDir().mkpath(path("prefix/bin")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VOCTOOL_PATH), path("prefix/bin/voctool")));
    }

    QString path(const QString &name) const { return QDir(m_dir.path()).filePath(name); }

    ToolRun voctool(const QStringList &arguments) const
    {
        // Starting from the caller's environment keeps what the program needs to run; the three
        // variables set below keep its writes out of the real home.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), path("home"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), path("home/data"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path("home/config"));
        return vocab::test_support::runProcess(path("prefix/bin/voctool"), arguments, {.environment = environment});
    }

    // Must stay declared before m_data, whose initializer calls path() and so reads m_dir.
    QTemporaryDir m_dir;
    InstalledData m_data{path("prefix/share/vocab")};
};

TEST_F(KitCommands, SetupLaysOutTheUsersDirectoryOrTheOneNamedFromTheDataBesideIt)
{
    // With no directory named, the kit goes to vocab under XDG_DATA_HOME.
    ToolRun run = voctool({"setup"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(baseLines(path("home/data/vocab/base")), InstalledData::wordLines());
    EXPECT_EQ(readFile(path("home/data/vocab/read.me")), InstalledData::readMe());

    run = voctool({"setup", path("mine")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The locator is relative, with a backslash and a CRLF line end; the comparison is byte for
    // byte.
    EXPECT_EQ(readFile(path("mine/alias.dat")), ".\\base\r\n");
    EXPECT_TRUE(QFileInfo::exists(path("mine/shapes/31.jpg")));
}

TEST_F(KitCommands, SetupWithABaseNamesItAndKeepsItAsItIs)
{
    const vocab::store::testing::WordBase base(vocab::store::testing::WordBase::numbered(4));
    // Taken before the run, to show below that setup leaves the base unchanged.
    const QByteArray before = baseLines(base.directory());
    const ToolRun run = voctool({"setup", path("mine"), "--base", base.directory()});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(readFile(path("mine/alias.dat")), base.directory().toUtf8() + "\r\n");
    EXPECT_EQ(baseLines(base.directory()), before);
    // A base that is only named is not copied into the new directory.
    EXPECT_FALSE(QFileInfo::exists(path("mine/base")));
}

TEST_F(KitCommands, SetupRefusesWhatWouldReplaceAUsersLocatorAndAWrongCommandLine)
{
    const vocab::store::testing::WordBase base;
    ASSERT_TRUE(QDir().mkpath(path("mine")));
    // This locator has to be in place before the run, as its presence is what setup refuses.
    writeFile(path("mine/alias.dat"), "vocbase\r\n");
    ToolRun run = voctool({"setup", path("mine"), "--base", base.directory()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("alias.dat exists"))) << run.err.toStdString();
    EXPECT_EQ(readFile(path("mine/alias.dat")), "vocbase\r\n");

    // One directory too many, and an option setup does not know.
    for (const QStringList &wrong : {QStringList{"setup", "a", "b"}, QStringList{"setup", "--colour"}}) {
        run = voctool(wrong);
        EXPECT_EQ(run.exitCode, 2) << wrong.join(u' ').toStdString();
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("voctool setup: "))) << run.err.toStdString();
    }
}

TEST_F(KitCommands, AutostartWritesAndRemovesTheStripsEntries)
{
    // "autostart on" wants the programs beside voctool, so minimal scripts take their place.
    for (const char *strip : {"vocstrip", "vocblink"}) {
        const QString program = path(QStringLiteral("prefix/bin/%1").arg(QLatin1String(strip)));
        writeFile(program, "#!/bin/sh\n");
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ToolRun run = voctool({"autostart", "on"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QByteArray entry = readFile(path("home/config/autostart/vocstrip.desktop"));
    // The line breaks on both sides make this match a whole line of the entry.
    EXPECT_TRUE(entry.contains("\nExec=\"" + path("prefix/bin/vocstrip").toUtf8() + "\" --user-kit\n"))
        << entry.toStdString();
    // Once the program is gone (the package removed), the desktop passes the entry over.
    EXPECT_TRUE(entry.contains("\nTryExec=" + path("prefix/bin/vocstrip").toUtf8() + "\n")) << entry.toStdString();
    EXPECT_TRUE(QFileInfo::exists(path("home/config/autostart/vocblink.desktop")));

    // Naming one strip removes its entry alone.
    run = voctool({"autostart", "off", "vocblink"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path("home/config/autostart/vocblink.desktop")));
    EXPECT_TRUE(QFileInfo::exists(path("home/config/autostart/vocstrip.desktop")));
    EXPECT_EQ(voctool({"autostart", "off", "vocblink"}).exitCode, 0) << "switching off twice fails";
}

TEST_F(KitCommands, AutostartRefusesAProgramThatIsNotInstalledAndAWrongCommandLine)
{
    // SetUp() puts only voctool into bin/, so vocstrip is missing here.
    ToolRun run = voctool({"autostart", "on", "vocstrip"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("not installed beside voctool"))) << run.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path("home/config/autostart/vocstrip.desktop")));
    // No action, an unknown action, and a program that autostart does not handle.
    for (const QStringList &wrong :
         {QStringList{"autostart"}, QStringList{"autostart", "maybe"}, QStringList{"autostart", "on", "vocedit"}}) {
        run = voctool(wrong);
        EXPECT_EQ(run.exitCode, 2) << wrong.join(u' ').toStdString();
    }
}

} // namespace
