// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/frame/testing/program_directory.h"

#include "shared/test_support/files.h"

#include <QDir>
#include <QStringEncoder>

#include <gtest/gtest.h>

namespace vocab::frame::testing {

ProgramDirectory::ProgramDirectory()
    : m_temporary(std::make_unique<QTemporaryDir>())
    , m_path(m_temporary->path())
    , m_previous(QDir::currentPath())
{
    enter();
}

ProgramDirectory::ProgramDirectory(const QString &directory)
    : m_path(QDir(directory).absolutePath())
    , m_previous(QDir::currentPath())
{
    enter();
}

// A fatal failure, so that a fixture holding this directory skips its test body rather than
// run it in some other directory.
void ProgramDirectory::enter() const
{
    if (m_temporary) {
        ASSERT_TRUE(m_temporary->isValid()) << m_temporary->errorString().toStdString();
    }
    ASSERT_TRUE(QDir::setCurrent(m_path)) << "cannot enter " << m_path.toStdString();
}

ProgramDirectory::~ProgramDirectory()
{
    // Before the temporary directory goes: a process should not stand in a removed directory.
    QDir::setCurrent(m_previous);
}

QString ProgramDirectory::filePath(const QString &name) const
{
    return QDir(m_path).filePath(name);
}

void ProgramDirectory::writeFile(const QString &name, const QByteArray &bytes) const
{
    vocab::test_support::writeFile(filePath(name), bytes);
}

void ProgramDirectory::writeLocator(const QString &databaseName) const
{
    QStringEncoder windows1251("windows-1251");
    const QByteArray name = windows1251.encode(databaseName);
    ASSERT_FALSE(windows1251.hasError()) << "not in Windows-1251: " << databaseName.toStdString();
    writeFile(QStringLiteral("alias.dat"), name + "\r\n");
}

} // namespace vocab::frame::testing
