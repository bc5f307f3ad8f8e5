// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// ParadoxFile: one Paradox table file opened for reading, its fields and records with text decoded
// from the code page its header names. The header and the blocks are checked first, and the
// records are read from the blocks found sound; pxlib decodes the numbers. The index files beside
// it (.PX, .Xnn, .Ynn) are never read: the records are taken in the table's own order.

#include "tools/voctool/paradox_blocks.h"
#include "tools/voctool/paradox_header.h"

#include <QFile>
#include <QString>
#include <QStringDecoder>
#include <QVariant>

#include <vector>

struct px_doc;

namespace vocab::voctool {

class ParadoxFile {
public:
    // Opens PATH. Fails with a message naming the file when it cannot be opened, is no Paradox
    // table (or is a table of the kit itself), is protected by a password, has a header whose
    // counts disagree, or is in a code page we cannot decode.
    explicit ParadoxFile(const QString &path);
    ~ParadoxFile();
    ParadoxFile(const ParadoxFile &) = delete;
    ParadoxFile &operator=(const ParadoxFile &) = delete;

    const QString &path() const { return m_path; }
    // The number of records the header announces; a damaged file may hold fewer.
    qint64 recordCount() const { return m_header.recordCount; }
    // Index of the field named NAME (without regard to case), or -1.
    int fieldIndex(const QString &name) const;
    // The blocks whose records can be read, and the records that cannot, in the table's order.
    const ParadoxLayout &layout() const { return m_layout; }

    // Whether a record blank in every field is taken as it is, or as bytes wiped by damage (in a
    // table whose records always hold something).
    enum class BlankRecords { Allowed, AreDamage };

    // The values of record INDEX of BLOCK (0-based): a QString for a text field, a qint64 for a
    // whole number, a double, a bool for a logical field, an invalid QVariant for a blank field.
    // Fails when the record's bytes show damage or a text in it is not of the table's code page.
    // REQUIRES: BLOCK is one of layout().blocks, 0 <= index < its recordCount.
    std::vector<QVariant> record(const ParadoxBlock &block, int index, BlankRecords blankRecords);

private:
    void open();
    void makePxlibDocument();
    void closeDocument();
    QByteArray recordBytes(const ParadoxBlock &block, int index);
    std::vector<QVariant> values(QByteArray &bytes);
    QVariant value(int field, char *data);
    [[noreturn]] void fail(const QString &what) const;

    QString m_path;
    QFile m_file;
    qint64 m_fileSize = 0;
    ParadoxHeader m_header;
    ParadoxLayout m_layout;
    px_doc *m_doc = nullptr;
    QStringDecoder m_decoder;
    std::vector<int> m_offsets; // of each field in a record
};

} // namespace vocab::voctool
