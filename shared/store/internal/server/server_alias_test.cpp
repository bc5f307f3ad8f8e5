// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/internal/server/server_alias.h"

#include "shared/store/connection_purpose.h"
#include "shared/store/database_name.h"
#include "shared/store/testing/failure_of.h"
#include "shared/test_support/files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using vocab::store::ConnectionPurpose;
using vocab::store::definedAliasValue;
using vocab::store::isDirectoryPath;
using vocab::store::isServerDatabase;
using vocab::store::pg::serverConnectionOf;
using vocab::store::testing::failureOf;
using vocab::test_support::writeFile;

TEST(ServerAlias, ValuesThatNameAServerOrADirectory)
{
    const struct {
        const char *value;
        const char *connection; // nullptr: a directory
    } cases[] = {
        {"postgresql://school.example/words", "postgresql://school.example/words"},
        {"postgresql:///?service=classroom", "postgresql:///?service=classroom"},
        {"postgres://teacher@school.example:5433/words?sslmode=require",
         "postgres://teacher@school.example:5433/words?sslmode=require"},
        {"  postgresql://host/db\n", "postgresql://host/db"},
        {"postgresql://teacher:@host/db", "postgresql://teacher:@host/db"}, // an empty password is none
        {"/srv/words", nullptr},
        {"C:\\Words", nullptr},
        {"words", nullptr},
        {"POSTGRESQL://host/db", "postgresql://host/db"}, // handed on as libpq spells it
        {"Postgres://host/db", "postgres://host/db"},
        {"postgresql://h1,h2:5433/db", "postgresql://h1,h2:5433/db"},
        {"host=school dbname=words", "host=school dbname=words"},
        {"service=classroom", "service=classroom"},
        {"dbname = 'my words' host=school", "dbname = 'my words' host=school"},
        {"/srv/a=b", nullptr},
        {"postgresql:", nullptr},
    };
    for (const auto &c : cases) {
        const auto connection = serverConnectionOf(QString::fromUtf8(c.value));
        if (c.connection)
            EXPECT_EQ(connection, QString::fromUtf8(c.connection)) << c.value;
        else
            EXPECT_FALSE(connection) << c.value;
    }
}

TEST(ServerAlias, APasswordInTheAliasIsRefusedWithoutShowingIt)
{
    for (const char *value : {"postgresql://teacher:s3cret@host/db", "postgresql://host/db?password=s3cret",
                              "postgresql:///?service=classroom&password=s3cret", "POSTGRESQL://teacher:s3cret@host/db",
                              "postgresql://teacher:s3cret@h1,h2/db", "host=localhost dbname=x password=s3cret",
                              "host=localhost PASSWORD = 's3cret'",
                              // libpq's messages about these would quote parts of them
                              "host=localhost password=s3 cret", "password='s3cret",
                              // libpq's own messages about these would quote the password
                              "postgresql://teacher:s3cret@[::1/db", "postgresql://host/db?pass%77ord=s3cret&x=%zz"}) {
        const QString message = failureOf([&] { serverConnectionOf(QString::fromUtf8(value)); });
        EXPECT_TRUE(message.contains(u"password file")) << message.toStdString();
        EXPECT_FALSE(message.contains(u"s3cret")) << message.toStdString();
    }
}

TEST(ServerAlias, AUriLibpqCannotReadIsRefusedWithItsReason)
{
    for (const char *value :
         {"postgresql://host/db?nosuchoption=1", "postgresql://[::1/db", "host=school nosuch=1", "host='school"}) {
        const QString message = failureOf([&] { serverConnectionOf(QString::fromUtf8(value)); });
        EXPECT_TRUE(message.startsWith(u"The alias names a server database libpq cannot read: "))
            << message.toStdString();
    }
}

TEST(ServerAlias, AUriAsTheLocatorFilesNameIsADirectoryPath)
{
    // Servers are reached through aliases only.
    EXPECT_TRUE(isDirectoryPath(QStringLiteral("postgresql://host/db")));
    EXPECT_TRUE(isDirectoryPath(QStringLiteral("postgresql:///?service=classroom")));
}

TEST(ServerAlias, AliasFileValuesAreReadWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("aliases.ini"));
    writeFile(path,
              "[aliases]\nhosts = postgresql://h1,h2/db\nsent = host=localhost dbname=x password=S3cret\n"
              "upper = POSTGRESQL://teacher:S3cret@school/words\n");
    qputenv("VOCAB_ALIASES", path.toUtf8());
    EXPECT_TRUE(isServerDatabase(QStringLiteral("hosts")));
    for (const char *alias : {"sent", "upper"}) {
        const QString message = failureOf([&] { isServerDatabase(QString::fromUtf8(alias)); });
        EXPECT_TRUE(message.contains(u"password file")) << message.toStdString();
        EXPECT_FALSE(message.contains(u"S3cret")) << message.toStdString();
    }
    qunsetenv("VOCAB_ALIASES");
}

// A server connection is taken as its line spells it: read as an INI value, its quotes would go
// and its commas make a list, and the text handed to libpq would say something else.
TEST(ServerAlias, AServerValueIsTheTextOfItsLine)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("aliases.ini"));
    writeFile(path,
              "[aliases]\n"
              "uri = postgresql://primary,replica/vocab\n"
              "keywords = host=primary,replica port=5432,6432 dbname=vocab\n"
              "quoted = host=a,\"b dbname=other\"\n"
              "spaced = host=a, b dbname=vocab\n"
              "semicolon = host=a options='-c a=1;b'\n"
              "folder = /srv/a,b\n"
              "quotedfolder = \"/srv/my words\"\n"
              "[reading]\n"
              "uri = postgresql://replica/vocab\n");
    const struct {
        const char *alias;
        const char *value;
    } cases[] = {
        {"uri", "postgresql://primary,replica/vocab"},
        {"URI", "postgresql://primary,replica/vocab"},
        {"keywords", "host=primary,replica port=5432,6432 dbname=vocab"},
        {"quoted", "host=a,\"b dbname=other\""}, // never host=a,b with a dbname of its own
        {"spaced", "host=a, b dbname=vocab"},
        {"semicolon", "host=a options='-c a=1;b'"},
        {"folder", "/srv/a,b"},
        {"quotedfolder", "/srv/my words"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(definedAliasValue(QString::fromUtf8(c.alias), path), QString::fromUtf8(c.value)) << c.alias;

    vocab::store::setConnectionPurpose(ConnectionPurpose::Reading);
    EXPECT_EQ(definedAliasValue(QStringLiteral("uri"), path), QStringLiteral("postgresql://replica/vocab"))
        << "a reader takes the [reading] entry";
    EXPECT_EQ(definedAliasValue(QStringLiteral("keywords"), path),
              QStringLiteral("host=primary,replica port=5432,6432 dbname=vocab"))
        << "and [aliases] where [reading] has none";
    vocab::store::setConnectionPurpose(ConnectionPurpose::Writing);
}
