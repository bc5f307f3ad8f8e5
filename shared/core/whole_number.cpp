// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/core/whole_number.h"

#include "shared/core/failure.h"

#include <optional>

namespace vocab {
namespace {

std::optional<int> digitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    int value = 36;
    if (u >= u'0' && u <= u'9')
        value = u - u'0';
    else if (u >= u'a' && u <= u'f')
        value = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        value = u - u'A' + 10;
    if (value >= base)
        return std::nullopt;
    return value;
}

// Reads the digits from POS to the end in BASE; nullopt when there is none, a character is no
// digit, or the magnitude passes LIMIT.
std::optional<qint64> readDigits(const QString &text, qsizetype pos, int base, qint64 limit)
{
    if (pos >= text.size())
        return std::nullopt;
    qint64 magnitude = 0;
    for (; pos < text.size(); ++pos) {
        const std::optional<int> digit = digitValue(text[pos], base);
        if (!digit)
            return std::nullopt;
        magnitude = magnitude * base + *digit;
        if (magnitude > limit)
            return std::nullopt;
    }
    return magnitude;
}

// The length of the hexadecimal prefix at POS, 0 when there is none.
qsizetype hexPrefixLength(const QString &text, qsizetype pos)
{
    const QStringView rest = QStringView(text).mid(pos);
    if (rest.startsWith(u"0x") || rest.startsWith(u"0X"))
        return 2;
    if (rest.startsWith(u'$') || rest.startsWith(u'x') || rest.startsWith(u'X'))
        return 1;
    return 0;
}

std::optional<qint32> readWholeNumber(const QString &text)
{
    qsizetype pos = 0;
    while (pos < text.size() && text[pos] == u' ')
        ++pos;
    if (const qsizetype prefix = hexPrefixLength(text, pos)) {
        const std::optional<qint64> pattern = readDigits(text, pos + prefix, 16, 0xFFFFFFFFLL);
        if (!pattern)
            return std::nullopt;
        return static_cast<qint32>(static_cast<quint32>(*pattern));
    }
    bool negative = false;
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-'))
        negative = text[pos++] == u'-';
    const qint64 limit = negative ? 2147483648LL : 2147483647LL;
    const std::optional<qint64> magnitude = readDigits(text, pos, 10, limit);
    if (!magnitude)
        return std::nullopt;
    return static_cast<qint32>(negative ? -*magnitude : *magnitude);
}

} // namespace

qint32 strToInt(const QString &text)
{
    if (const std::optional<qint32> value = readWholeNumber(text))
        return *value;
    throw Failure("'" + text + "' is not a valid integer value");
}

} // namespace vocab
