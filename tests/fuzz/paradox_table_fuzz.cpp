// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzzes the Paradox table reader (its header check, the walk of its blocks and the reading of its
// records) with any file content. The reader reads a named file, so each input is written to a
// scratch file, in memory (/dev/shm) where there is one.

#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/scratch_file.h"
#include "tools/voctool/paradox_header.h"
#include "tools/voctool/paradox_reader.h"

#include "shared/core/failure.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

std::unique_ptr<vocab::fuzz::ScratchFile> scratch;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    scratch = std::make_unique<vocab::fuzz::ScratchFile>(QStringLiteral("vocab_paradox_fuzz_XXXXXX.db"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using vocab::fuzz::require;
    const QByteArrayView content(data, static_cast<qsizetype>(size));
    scratch->rewrite(content);

    qint64 counted = -1;
    try {
        const vocab::voctool::ParadoxHeader header = vocab::voctool::checkParadoxHeader(content, content.size());
        require(header.passwordProtected || header.recordSize > 0, "a header passed has records of some size");
        counted = header.recordCount;
    } catch (const vocab::Failure &failure) {
        require(!failure.message().isEmpty(), "a refused header says why");
    }
    try {
        const vocab::voctool::ParadoxWords words = vocab::voctool::readParadoxWords(scratch->fileName());
        require(counted >= 0, "only a header that passes the check gives records");
        require(qint64(words.records.size()) + vocab::voctool::badRecordCount(words.badRecords) == counted,
                "every record the header counts is read or named as bad");
        for (const vocab::voctool::BadRecord &bad : words.badRecords)
            require(1 <= bad.number && bad.number <= bad.last && bad.last <= counted,
                    "bad records are the table's own");
    } catch (const vocab::Failure &failure) {
        require(failure.message().startsWith(scratch->fileName()), "a refusal names the file");
    }
    return 0;
}
