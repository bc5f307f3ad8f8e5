// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzzes the KVTML reader with any document, in memory. Beyond not crashing, hanging or growing
// without bound: a document is read or refused with a message (a vocab::Failure, nothing else),
// and every record read fits the word fields and holds none of the document's layout.

#include "tools/voctool/kvtml_reader.h"

#include "shared/core/failure.h"
#include "tests/fuzz/fuzz_check.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using vocab::fuzz::require;
    QByteArray document(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QBuffer in(&document);
    require(in.open(QIODevice::ReadOnly), "the buffer opens");
    try {
        const vocab::voctool::KvtmlWords words = vocab::voctool::readKvtmlWords(in);
        require(words.skipped >= 0, "a count of skipped entries");
        for (const vocab::store::WordRecord &record : words.records) {
            for (const QString *text : {&record.english, &record.russian, &record.transcription}) {
                require(text->size() <= vocab::store::kWordFieldWidth, "a text fits a word field");
                require(!text->contains(u'\t') && !text->contains(u'\n') && !text->contains(u'\r'),
                        "no tab or line break of the document's layout is kept in a text");
            }
        }
    } catch (const vocab::Failure &failure) {
        require(!failure.message().isEmpty(), "a refusal says why");
    }
    return 0;
}
