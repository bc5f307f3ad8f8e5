// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzzes the memo loader (the locator file, read.me) with any file content, read whole and read
// up to a byte limit. The loader reads a named file, so each input is written to a scratch file,
// in memory (/dev/shm) where there is one.

#include "shared/core/memo_text.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/scratch_file.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

std::unique_ptr<vocab::fuzz::ScratchFile> scratch;

// How long the text of CONTENT must be: one character per byte up to the first zero byte, and
// two for each CR or LF that stands alone, since it becomes CR LF.
qsizetype expectedLength(QByteArrayView content)
{
    const qsizetype zero = content.indexOf('\0');
    if (zero >= 0)
        content = content.first(zero);
    qsizetype length = content.size();
    for (qsizetype i = 0; i < content.size(); ++i) {
        const bool crBeforeLf = content[i] == '\r' && i + 1 < content.size() && content[i + 1] == '\n';
        const bool lfAfterCr = content[i] == '\n' && i > 0 && content[i - 1] == '\r';
        if ((content[i] == '\r' || content[i] == '\n') && !crBeforeLf && !lfAfterCr)
            ++length;
    }
    return length;
}

bool hasOnlyCrLfLineEnds(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && (i + 1 == text.size() || text[i + 1] != u'\n'))
            return false;
        if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r'))
            return false;
    }
    return true;
}

// Loads the scratch file up to BYTELIMIT bytes; READ is the part of it that the limit lets through.
void checkLoad(QByteArrayView read, qsizetype byteLimit)
{
    using vocab::fuzz::require;
    const QString text = vocab::loadMemoText(scratch->fileName(), byteLimit);
    require(!text.contains(QChar(u'\0')), "the text ends at the first zero byte");
    require(hasOnlyCrLfLineEnds(text), "every line end becomes CR LF");
    require(text.size() == expectedLength(read), "each byte read gives one character, each lone CR or LF two");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    scratch = std::make_unique<vocab::fuzz::ScratchFile>(QStringLiteral("vocab_memo_fuzz_XXXXXX"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using vocab::fuzz::require;
    const QByteArrayView content(data, static_cast<qsizetype>(size));
    scratch->rewrite(content);

    checkLoad(content, -1);
    if (!content.isEmpty()) { // the first byte doubles as a byte limit
        const qsizetype limit = static_cast<std::uint8_t>(content[0]);
        checkLoad(content.first(std::min(limit, content.size())), limit);
    }
    return 0;
}
