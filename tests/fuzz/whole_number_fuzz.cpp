// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzzes the whole-number reading with any text a user could type, and checks every answer
// against the standard library's own number parser.

#include "shared/core/failure.h"
#include "shared/core/whole_number.h"
#include "tests/fuzz/fuzz_check.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Whether REST holds exactly one number in BASE that fits in T.
template <typename T>
std::optional<T> wholeNumber(std::string_view rest, int base)
{
    T value = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value, base);
    if (error != std::errc() || end != rest.data() + rest.size())
        return std::nullopt;
    return value;
}

// What the reading must give for TEXT, worked out with std::from_chars; nullopt for a refusal.
std::optional<qint32> expectedValue(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() > 0x7F) // every character of a valid number is ASCII
            return std::nullopt;
    }
    const std::string ascii = text.toStdString();
    std::string_view rest(ascii);
    rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
    for (const std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (rest.starts_with(prefix)) {
            // from_chars takes no sign for an unsigned type, so "$-1" stays refused.
            const std::optional<quint32> pattern = wholeNumber<quint32>(rest.substr(prefix.size()), 16);
            if (!pattern)
                return std::nullopt;
            return static_cast<qint32>(*pattern);
        }
    }
    if (rest.starts_with('+')) {
        rest.remove_prefix(1);
        if (rest.empty() || rest.front() < '0' || rest.front() > '9') // "+-1" is no number
            return std::nullopt;
    }
    return wholeNumber<qint32>(rest, 10);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using vocab::fuzz::require;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const std::optional<qint32> expected = expectedValue(text);
    try {
        const qint32 value = vocab::strToInt(text);
        require(expected.has_value(), "strToInt accepts only a valid number");
        require(value == *expected, "strToInt gives the number's value");
    } catch (const vocab::Failure &failure) {
        require(!expected, "strToInt refuses only an invalid number");
        require(failure.message() == "'" + text + "' is not a valid integer value",
                "strToInt's refusal quotes the text");
    }
    return 0;
}
