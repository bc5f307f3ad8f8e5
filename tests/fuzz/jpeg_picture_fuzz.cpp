// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzzes the strip's picture decoder with any file content: every file is decoded or refused
// with one of the decoder's own messages, never a crash.

#include "picture_strip/picture_file.h"
#include "shared/core/failure.h"
#include "shared/picture/jpeg_picture.h"
#include "tests/fuzz/fuzz_check.h"

#include <QRegularExpression>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace {

// libFuzzer sees coverage only in code built with its hooks, and the system's libjpeg is not.
// These extra counters tell it about outcomes inside libjpeg instead: each error number, and each
// size class of decoded picture, counts as new ground worth keeping the input for.
constexpr int kErrorCounters = 256;
constexpr int kSizeClasses = 10; // by the bit length of a side, up to the strip's picture area
__attribute__((used, section("__libfuzzer_extra_counters")))
std::uint8_t outcomeCounters[kErrorCounters + kSizeClasses * kSizeClasses];

int sizeClass(int side)
{
    const int bits = static_cast<int>(std::bit_width(static_cast<unsigned>(side)));
    return std::min(bits, kSizeClasses - 1);
}

void countDecoded(const QImage &image)
{
    ++outcomeCounters[kErrorCounters + sizeClass(image.width()) * kSizeClasses + sizeClass(image.height())];
}

void countRefused(const QString &message)
{
    static const QRegularExpression jpegError(QStringLiteral("^JPEG error #(\\d+)$"));
    const QRegularExpressionMatch match = jpegError.match(message);
    vocab::fuzz::require(match.hasMatch(), "a refusal is a JPEG error number");
    ++outcomeCounters[match.captured(1).toInt() % kErrorCounters];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using vocab::fuzz::require;
    const QByteArray file = QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    try {
        const QImage image = vocab::picture::decodeJpeg(file, vocab::vocstrip::kLargestPictureArea);
        require(!image.isNull(), "a decoded picture has pixels");
        require(image.width() <= vocab::vocstrip::kLargestPictureArea.width()
                    && image.height() <= vocab::vocstrip::kLargestPictureArea.height(),
                "a decoded picture is no larger than the corner that shows");
        countDecoded(image);
    } catch (const vocab::Failure &failure) {
        countRefused(failure.message());
    }
    return 0;
}
