#include "shared/store/internal/server/server_alias.h"

#include "shared/store/database_name.h"
#include "shared/store/testing/failure_of.h"

#include <gtest/gtest.h>

using vocab::store::isDirectoryPath;
using vocab::store::pg::serverConnectionOf;
using vocab::store::testing::failureOf;

TEST(ServerAlias, ValuesThatNameAServerOrADirectory)
{
    const struct {
        const char *value;
        const char *connection;  // nullptr: a directory
    } cases[] = {
        {"postgresql://school.example/words", "postgresql://school.example/words"},
        {"postgresql:///?service=classroom", "postgresql:///?service=classroom"},
        {"postgres://teacher@school.example:5433/words?sslmode=require",
         "postgres://teacher@school.example:5433/words?sslmode=require"},
        {"  postgresql://host/db\n", "postgresql://host/db"},
        {"postgresql://teacher:@host/db", "postgresql://teacher:@host/db"},  // an empty password is none
        {"/srv/words", nullptr},
        {"C:\\Words", nullptr},
        {"words", nullptr},
        {"host=school dbname=words", nullptr},  // key=value strings are not taken from aliases
        {"POSTGRESQL://host/db", nullptr},      // libpq spells its prefix in lower case only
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
                              "postgresql:///?service=classroom&password=s3cret",
                              // libpq's own messages about these would quote the password
                              "postgresql://teacher:s3cret@[::1/db", "postgresql://host/db?pass%77ord=s3cret&x=%zz"}) {
        const QString message = failureOf([&] { serverConnectionOf(QString::fromUtf8(value)); });
        EXPECT_TRUE(message.contains(u"password file")) << message.toStdString();
        EXPECT_FALSE(message.contains(u"s3cret")) << message.toStdString();
    }
}

TEST(ServerAlias, AUriLibpqCannotReadIsRefusedWithItsReason)
{
    for (const char *value : {"postgresql://host/db?nosuchoption=1", "postgresql://[::1/db"}) {
        const QString message = failureOf([&] { serverConnectionOf(QString::fromUtf8(value)); });
        EXPECT_TRUE(message.startsWith(u"The alias names a server database libpq cannot read: ")) << message.toStdString();
    }
}

TEST(ServerAlias, AUriAsTheLocatorFilesNameIsADirectoryPath)
{
    // Servers are reached through aliases only.
    EXPECT_TRUE(isDirectoryPath(QStringLiteral("postgresql://host/db")));
    EXPECT_TRUE(isDirectoryPath(QStringLiteral("postgresql:///?service=classroom")));
}
