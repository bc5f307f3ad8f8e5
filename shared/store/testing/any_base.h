// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Test fixture: a word base of either kind with the same records - a directory of table files
// or a database on the run's private server reached through an alias - so that one test runs
// against both.

#include "shared/store/schema.h"
#include "shared/store/testing/pg_test_server.h"
#include "shared/store/testing/word_base.h"

#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace vocab::store::testing {

enum class BaseKind { Directory, Server };

// The base's kind as a test name's suffix.
std::string baseKindName(const ::testing::TestParamInfo<BaseKind> &info);

// Defines a new alias for VALUE in the test process's alias file ($VOCAB_ALIASES) and gives its
// name. Each alias is new: the session keeps a name connected for the program's life.
QString defineAlias(const QString &value);
// Defines alias NAME in section [reading] of the same file: what the programs that only read
// connect to.
void defineReadingAlias(const QString &name, const QString &value);

class AnyBase {
public:
    // A server base gets an alias of its own in the test's alias file ($VOCAB_ALIASES).
    AnyBase(BaseKind kind, const std::vector<WordRecord> &records = {});
    ~AnyBase();
    AnyBase(const AnyBase &) = delete;
    AnyBase &operator=(const AnyBase &) = delete;

    BaseKind kind() const { return m_kind; }
    // The name a program puts in its table's DatabaseName: the directory, or the alias.
    const QString &databaseName() const { return m_name; }
    // A libpq connection string to the server database, and the same as a URI.
    // REQUIRES: kind() == Server.
    QString connectionString() const;
    QString uri() const;
    // The word table's file. REQUIRES: kind() == Directory.
    QString wordFile() const { return m_directory->wordFile(); }
    // Adds records as voctool does.
    void add(const std::vector<WordRecord> &records) const;
    // Runs one SQL statement on the word table's database as a program that takes no record
    // locks would (any SQL tool).
    void runAsOtherProgram(const QString &statement) const;

private:
    BaseKind m_kind;
    QString m_name;
    std::optional<WordBase> m_directory;
    std::optional<ServerDatabase> m_server;
};

// Tests that run against both kinds take the kind as their parameter; the server kind is
// skipped, with the reason printed, where the run has no server.
class AnyBaseTest : public ::testing::TestWithParam<BaseKind> {
protected:
    void SetUp() override;
    // A new base of the test's kind.
    std::unique_ptr<AnyBase> makeBase(const std::vector<WordRecord> &records = {}) const;
};

} // namespace vocab::store::testing
