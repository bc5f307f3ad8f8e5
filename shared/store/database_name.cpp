#include "shared/store/database_name.h"

#include "shared/core/failure.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <optional>

namespace vocab::store {

QString trimDatabaseName(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= 0x20)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 0x20)
        --end;
    return text.mid(begin, end - begin);
}

bool isDirectoryPath(const QString &name)
{
    return name.isEmpty() || name.contains(QLatin1Char(':')) || name.contains(QLatin1Char('\\'))
        || name.contains(QLatin1Char('/'));
}

QString aliasFilePath()
{
    const QString fromEnvironment = qEnvironmentVariable("VOCAB_ALIASES");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (configHome.isEmpty())
        configHome = QDir::homePath() + QStringLiteral("/.config");
    const QString user = configHome + QStringLiteral("/vocab/aliases.ini");
    if (QFileInfo::exists(user))
        return user;
    return QStringLiteral("/etc/vocab/aliases.ini");
}

std::optional<QString> definedAliasValue(const QString &alias, const QString &file)
{
    QSettings settings(file, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("aliases"));
    const QStringList keys = settings.childKeys();
    for (const QString &key : keys) {
        if (key.compare(alias, Qt::CaseInsensitive) == 0)
            return settings.value(key).toString();
    }
    return std::nullopt;
}

QString aliasValue(const QString &alias)
{
    const QString file = aliasFilePath();
    if (auto value = definedAliasValue(alias, file))
        return *value;
    throw Failure(QStringLiteral("Unknown database alias: %1 (not defined in %2)").arg(alias, file));
}

QString resolveDatabaseDirectory(const QString &name)
{
    QString directory = isDirectoryPath(name) ? name : aliasValue(name);
#ifndef Q_OS_WIN
    directory.replace(QLatin1Char('\\'), QLatin1Char('/'));
#endif
    if (directory.isEmpty())
        directory = QStringLiteral(".");
    if (!QFileInfo(directory).isDir())
        throw Failure(QStringLiteral("Directory not found: %1").arg(directory));
    return QDir(directory).absolutePath();
}

} // namespace vocab::store
