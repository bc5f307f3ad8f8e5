// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/frame/testing/config_home.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace vocab::frame::testing {

HomeFolder::HomeFolder(const char *variable)
    : m_variable(variable)
    , m_previous(qgetenv(variable))
    , m_wasSet(qEnvironmentVariableIsSet(variable))
{
    qputenv(m_variable, m_dir.path().toLocal8Bit());
}

HomeFolder::~HomeFolder()
{
    if (m_wasSet)
        qputenv(m_variable, m_previous);
    else
        qunsetenv(m_variable);
}

void ConfigHome::writeSettings(const QByteArray &text) const
{
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("vocab")));
    QFile file(m_dir.filePath(QStringLiteral("vocab/vocab.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << file.fileName().toStdString();
    ASSERT_EQ(file.write(text), text.size()) << file.fileName().toStdString();
}

} // namespace vocab::frame::testing
