// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/database_name.h"

#include "shared/core/failure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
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

namespace {

// The URI prefixes libpq takes. libpq itself knows them in lower case only; an alias may spell
// them in any case, and the value handed to libpq is spelled as libpq spells them.
const char16_t *const kUriSchemes[] = {u"postgresql://", u"postgres://"};

// A libpq keyword/value string begins with a keyword and "=" ("host=school dbname=words"). No
// directory path does: an absolute one begins with "/" or a drive, and a keyword holds letters
// and "_" only.
bool isKeywordValueString(const QString &value)
{
    static const QRegularExpression keywordFirst(QStringLiteral("^[a-z_]+\\s*="),
                                                 QRegularExpression::CaseInsensitiveOption);
    return keywordFirst.match(value).hasMatch();
}

const QString kSystemAliasFile = QStringLiteral("/etc/vocab/aliases.ini");

QString userAliasFile()
{
    QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (configHome.isEmpty())
        configHome = QDir::homePath() + QStringLiteral("/.config");
    return configHome + QStringLiteral("/vocab/aliases.ini");
}

// Where ALIAS was looked for and was not found, and where to define it, as the user needs it to
// put things right: the file read may not be the one they edited.
QString unknownAlias(const QString &alias)
{
    const QString fromEnvironment = qEnvironmentVariable("VOCAB_ALIASES");
    const QString user = userAliasFile();
    QString where;
    QString defineIn = user;
    if (!fromEnvironment.isEmpty()) {
        defineIn = fromEnvironment;
        where = QFileInfo::exists(fromEnvironment)
            ? QStringLiteral("not defined in %1, the file $VOCAB_ALIASES names").arg(fromEnvironment)
            : QStringLiteral("%1, the file $VOCAB_ALIASES names, does not exist").arg(fromEnvironment);
    } else if (QFileInfo::exists(user)) {
        where = QStringLiteral("not defined in %1; %2 is read only when that file does not exist")
                    .arg(user, kSystemAliasFile);
    } else if (QFileInfo::exists(kSystemAliasFile)) {
        defineIn = kSystemAliasFile;
        where = QStringLiteral("not defined in %1; %2 does not exist").arg(kSystemAliasFile, user);
    } else {
        where = QStringLiteral("no alias file: neither %1 nor %2 exists").arg(user, kSystemAliasFile);
    }
    return QStringLiteral("Unknown database alias: %1 (%2): define it in section [aliases] of %3 as "
                          "\"%1 = <directory or server address>\"")
        .arg(alias, where, defineIn);
}

// QSettings reads an unquoted value with commas as a list ("postgresql://h1,h2/db" as two
// texts, which toString() turns into none): joined back, it is the text of the line again.
QString valueText(const QVariant &value)
{
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

// The text after "=" on the last line of FILE that defines KEY in SECTION, trimmed, with no INI
// quoting, escape or list reading applied; none when no line spells the key as QSettings read it.
std::optional<QString> lineText(const QString &section, const QString &key, const QString &file)
{
    QFile ini(file);
    if (!ini.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QString header = QLatin1Char('[') + section + QLatin1Char(']');
    bool inSection = false;
    std::optional<QString> found;
    for (QString line : QString::fromUtf8(ini.readAll()).split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inSection = line == header;
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (inSection && equals > 0 && line.left(equals).trimmed() == key)
            found = line.mid(equals + 1).trimmed();
    }
    return found;
}

// A server connection string is taken as its line spells it. Read as an INI value, quotes
// inside it would be dropped and its commas taken for a list, which can change what it says:
// host=a,"b dbname=x" would come back as a host list and a second keyword. Anything else (a
// directory) is read as QSettings reads a value, as it always has been.
std::optional<QString> definedIn(const QString &section, const QString &alias, const QString &file)
{
    QSettings settings(file, QSettings::IniFormat);
    settings.beginGroup(section);
    const QStringList keys = settings.childKeys();
    for (const QString &key : keys) {
        if (key.compare(alias, Qt::CaseInsensitive) != 0)
            continue;
        if (const auto line = lineText(section, key, file); line && looksLikeServerConnection(*line))
            return *line;
        return valueText(settings.value(key));
    }
    return std::nullopt;
}

} // namespace

QString serverUriScheme(const QString &value)
{
    for (const char16_t *scheme : kUriSchemes) {
        QString prefix = QString::fromUtf16(scheme);
        if (value.startsWith(prefix, Qt::CaseInsensitive))
            return prefix;
    }
    return {};
}

bool looksLikeServerConnection(const QString &value)
{
    return !serverUriScheme(value).isEmpty() || isKeywordValueString(value);
}

QString aliasFilePath()
{
    QString fromEnvironment = qEnvironmentVariable("VOCAB_ALIASES");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const QString user = userAliasFile();
    return QFileInfo::exists(user) ? user : kSystemAliasFile;
}

std::optional<QString> definedAliasValue(const QString &alias, const QString &file, ConnectionPurpose purpose)
{
    if (purpose == ConnectionPurpose::Reading) {
        if (auto reading = definedIn(QStringLiteral("reading"), alias, file))
            return reading;
    }
    return definedIn(QStringLiteral("aliases"), alias, file);
}

QString aliasValue(const QString &alias, ConnectionPurpose purpose)
{
    const QString file = aliasFilePath();
    const std::optional<QString> value = definedAliasValue(alias, file, purpose);
    if (!value)
        throw Failure(unknownAlias(alias));
    if (trimDatabaseName(*value).isEmpty())
        throw Failure(QStringLiteral("The database alias %1 in %2 names no database: give it a directory or a "
                                     "server address")
                          .arg(alias, file));
    return *value;
}

QString withPasswordsMasked(const QString &text)
{
    // The user part of a URI ends at the last "@" before the host; the password follows the
    // first ":" in it. A keyword's value runs to a blank or, in a URI, to the next parameter,
    // or it is quoted as libpq quotes (backslash escapes). A quote that a blank or the end does
    // not follow closes nothing libpq would take, so the value runs on over it: masking too much
    // shows no secret, masking too little may.
    static const QRegularExpression userPart(QStringLiteral("(://[^:/?#@\\s]*:)[^/?#\\s]*@"));
    static const QRegularExpression keyword(
        QStringLiteral("(password\\s*=\\s*)('(?:[^'\\\\]|\\\\.|'(?![\\s&]|$))*'?|[^\\s&]*)"),
        QRegularExpression::CaseInsensitiveOption);
    QString masked = text;
    masked.replace(userPart, QStringLiteral("\\1***@"));
    masked.replace(keyword, QStringLiteral("\\1***"));
    return masked;
}

QString resolveDatabaseDirectory(const QString &name, ConnectionPurpose purpose)
{
    const bool fromAlias = !isDirectoryPath(name);
    QString directory = fromAlias ? aliasValue(name, purpose) : name;
#ifndef Q_OS_WIN
    directory.replace(QLatin1Char('\\'), QLatin1Char('/'));
#endif
    if (directory.isEmpty())
        directory = QStringLiteral(".");
    if (!QFileInfo(directory).isDir())
        throw Failure(
            QStringLiteral("Directory not found: %1").arg(fromAlias ? withPasswordsMasked(directory) : directory));
    return QDir(directory).absolutePath();
}

} // namespace vocab::store
