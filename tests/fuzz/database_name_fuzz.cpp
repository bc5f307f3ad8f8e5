// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzzes the database-name rules with any locator text, decoded from Windows-1251 as the locator
// file is: the trimming must cut exactly the characters up to 0x20 at both ends. The same text,
// as an alias's value around a planted password, must never bring the password into a message.

#include "shared/core/failure.h"
#include "shared/store/database_name.h"
#include "shared/store/testing/alias_value.h"
#include "tests/fuzz/fuzz_check.h"

#include <QStringDecoder>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

bool allUpToBlank(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0x20; });
}

// A password planted in each place libpq reads one from, with TEXT around it: the message of any
// failure to take the value, and the value masked as messages quote it, hold no trace of it.
void requireHiddenPasswords(const QString &text)
{
    const QString secret = QStringLiteral("Zq7Secret");
    const QString planted[] = {
        QStringLiteral("postgresql://teacher:%1@%2").arg(secret, text),
        QStringLiteral("POSTGRES://teacher:%1@h1,h2/%2").arg(secret, text),
        QStringLiteral("postgresql://host/db?%2&password=%1").arg(secret, text),
        QStringLiteral("host=localhost password=%1 %2").arg(secret, text),
        QStringLiteral("%2 password='%1").arg(secret, text),
    };
    for (const QString &value : planted) {
        vocab::fuzz::require(!vocab::store::withPasswordsMasked(value).contains(secret),
                             "a masked value shows no password");
        try {
            vocab::store::testing::serverConnectionOfAliasValue(value);
        } catch (const vocab::Failure &failure) {
            vocab::fuzz::require(!failure.message().contains(secret), "no failure shows the alias's password");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using vocab::fuzz::require;
    QStringDecoder windows1251("windows-1251");
    const QString text = windows1251.decode(QByteArrayView(data, static_cast<qsizetype>(size)));
    const QString name = vocab::store::trimDatabaseName(text);
    requireHiddenPasswords(text);

    if (name.isEmpty()) {
        require(allUpToBlank(text), "only a text of blanks and controls trims to nothing");
        require(vocab::store::isDirectoryPath(name), "the empty name is a directory path");
        return 0;
    }
    require(name.front().unicode() > 0x20 && name.back().unicode() > 0x20, "a trimmed name starts and ends above 0x20");
    // The name starts above 0x20 and the cut part holds nothing above it, so the name's first
    // occurrence is where it was cut from.
    const qsizetype begin = text.indexOf(name);
    require(begin >= 0, "a trimmed name is part of its text");
    require(allUpToBlank(QStringView(text).first(begin)) && allUpToBlank(QStringView(text).sliced(begin + name.size())),
            "trimming cuts only characters up to 0x20");
    require(vocab::store::trimDatabaseName(name) == name, "a trimmed name stays as it is");
    // What is cut holds no ":", "\\" or "/", so it cannot change what kind of name it is.
    require(vocab::store::isDirectoryPath(name) == vocab::store::isDirectoryPath(text), "trimming keeps a name's kind");
    return 0;
}
