// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/reliability/file_maker.h"

#include "shared/test_support/files.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace vocab::reliability {

FileMaker contentOf(const QByteArray &content)
{
    return [content](const QString &fileName) { test_support::writeFile(fileName, content); };
}

FileMaker linkTo(const QString &target)
{
    return [target](const QString &fileName) { ASSERT_TRUE(QFile::link(target, fileName)); };
}

FileMaker holeOf(qint64 size)
{
    return [size](const QString &fileName) {
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_TRUE(file.resize(size));
    };
}

FileMaker namedPipe()
{
    return [](const QString &fileName) { ASSERT_EQ(::mkfifo(QFile::encodeName(fileName).constData(), 0600), 0); };
}

FileMaker folder()
{
    return [](const QString &fileName) { ASSERT_TRUE(QDir().mkdir(fileName)); };
}

FileMaker nothing()
{
    return [](const QString &) {};
}

} // namespace vocab::reliability
