// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "demo/testing/windows1251.h"

#include <iconv.h>

namespace vocab::demo::testing {
namespace {

// Converts INPUT between two iconv encodings; nullopt and the offset of the first
// unconvertible input byte on failure.
std::optional<QByteArray> convert(const char *to, const char *from, QByteArray input, qsizetype *badOffset)
{
    iconv_t converter = iconv_open(to, from);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): (iconv_t)-1 is how iconv_open says it failed
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    QByteArray output(input.size() * 4 + 4, '\0');
    char *in = input.data();
    std::size_t inLeft = static_cast<std::size_t>(input.size());
    char *out = output.data();
    std::size_t outLeft = static_cast<std::size_t>(output.size());
    const std::size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    if (result == static_cast<std::size_t>(-1)) {
        if (badOffset)
            *badOffset = in - input.data();
        return std::nullopt;
    }
    output.truncate(out - output.data());
    return output;
}

} // namespace

std::optional<QString> decodeWindows1251(const QByteArray &bytes, qsizetype *badOffset)
{
    const std::optional<QByteArray> utf8 = convert("UTF-8", "WINDOWS-1251", bytes, badOffset);
    if (!utf8)
        return std::nullopt;
    return QString::fromUtf8(*utf8);
}

bool fitsWindows1251(const QString &text)
{
    return convert("WINDOWS-1251", "UTF-8", text.toUtf8(), nullptr).has_value();
}

} // namespace vocab::demo::testing
