// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/voctool/word_export.h"

#include "tools/voctool/anki_writer.h"
#include "tools/voctool/kvtml_writer.h"
#include "tools/voctool/word_lines.h"

#include <QDir>
#include <QFileInfo>

#include <vector>

namespace vocab::voctool {

using vocab::store::WordBytes;
using vocab::store::WordRecord;

namespace {

qint64 writeLines(const vocab::store::WordBase &base, QIODevice &out)
{
    WordLineWriter lines(out);
    qint64 written = 0;
    base.readWords([&](const WordBytes &record) {
        lines.add(record);
        ++written;
    });
    lines.finish();
    return written;
}

} // namespace

std::vector<WordRecord> readAllWords(const vocab::store::WordBase &base)
{
    std::vector<WordRecord> records;
    base.readWords([&](const WordBytes &record) {
        records.push_back({record.npp, QString::fromUtf8(record.english), QString::fromUtf8(record.russian),
                           QString::fromUtf8(record.transcription)});
    });
    return records;
}

qint64 exportWords(const vocab::store::WordBase &base, const QString &name, QIODevice &out, ExportFormat format)
{
    switch (format) {
    case ExportFormat::Text:
        return writeLines(base, out);
    case ExportFormat::Anki:
        writeAnkiHeader(out);
        return writeLines(base, out);
    case ExportFormat::Kvtml: {
        const std::vector<WordRecord> records = readAllWords(base);
        writeKvtml(records, QFileInfo(QDir(name).absolutePath()).fileName(), out);
        return qint64(records.size());
    }
    }
    return 0;
}

} // namespace vocab::voctool
