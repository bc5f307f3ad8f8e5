#include "shared/frame/testing/config_home.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace vocab::frame::testing {

ConfigHome::ConfigHome()
    : m_previous(qgetenv("XDG_CONFIG_HOME"))
    , m_wasSet(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
{
    qputenv("XDG_CONFIG_HOME", m_dir.path().toLocal8Bit());
}

ConfigHome::~ConfigHome()
{
    if (m_wasSet)
        qputenv("XDG_CONFIG_HOME", m_previous);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

void ConfigHome::writeSettings(const QByteArray &text) const
{
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("vocab")));
    QFile file(m_dir.filePath(QStringLiteral("vocab/vocab.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        << file.fileName().toStdString();
    ASSERT_EQ(file.write(text), text.size()) << file.fileName().toStdString();
}

} // namespace vocab::frame::testing
