// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/voctool/paradox_header.h"

#include "shared/core/failure.h"

// pxlib's header declares no C linkage of its own.
extern "C" {
#include <paradox.h>
}

#include <QString>

#include <algorithm>
#include <iterator>

namespace vocab::voctool {

using vocab::Failure;

namespace {

// Where the numbers sit in the header; the data header (Paradox 4 and later) follows the common
// one at 0x58, and the field list follows both.
constexpr int kRecordSize = 0x00;
constexpr int kHeaderSize = 0x02;
constexpr int kFileType = 0x04;
constexpr int kBlockKiB = 0x05;
constexpr int kRecordCount = 0x06;
constexpr int kFileBlocks = 0x0C;
constexpr int kFirstBlock = 0x0E;
constexpr int kFieldCount = 0x21;
constexpr int kEncryption = 0x25;
constexpr int kVersion = 0x39;
constexpr int kCommonHeaderEnd = 0x58;
constexpr int kDataEncryption = 0x5C;
constexpr int kCodePage = 0x6A;
constexpr int kDataHeaderEnd = 0x78;
// The value of the first encryption word that sends readers to the second one.
constexpr quint32 kSeeDataHeader = 0xFF00FF00;

class HeaderBytes {
public:
    explicit HeaderBytes(QByteArrayView bytes)
        : m_bytes(bytes)
    {
    }
    qsizetype size() const { return m_bytes.size(); }
    int byte(qsizetype at) const { return quint8(m_bytes[at]); }
    int word(qsizetype at) const { return byte(at) | byte(at + 1) << 8; }
    quint32 longWord(qsizetype at) const { return quint32(word(at)) | quint32(word(at + 2)) << 16; }
    QByteArray bytes(qsizetype at, qsizetype length) const { return m_bytes.sliced(at, length).toByteArray(); }

private:
    QByteArrayView m_bytes;
};

[[noreturn]] void refuse(const QString &what)
{
    throw Failure(what);
}

// The length a field of TYPE must have in a record, or 0 where lengths vary.
int fixedLength(int type)
{
    switch (type) {
    case pxfLogical:
        return 1;
    case pxfShort:
        return 2;
    case pxfDate:
    case pxfLong:
    case pxfTime:
    case pxfAutoInc:
        return 4;
    case pxfCurrency:
    case pxfNumber:
    case pxfTimestamp:
        return 8;
    case pxfBCD:
        return 17;
    default:
        return 0;
    }
}

bool isKnownType(int type)
{
    return fixedLength(type) > 0 || type == pxfAlpha || type == pxfBytes || (type >= pxfMemoBLOb && type <= pxfGraphic);
}

std::vector<ParadoxFieldInfo> readFields(const HeaderBytes &head, int at, int count)
{
    std::vector<ParadoxFieldInfo> fields;
    for (int i = 0; i < count; ++i) {
        const int type = head.byte(at + 2 * i);
        const int size = head.byte(at + 2 * i + 1);
        if (!isKnownType(type))
            refuse(QStringLiteral("field %1 has an unknown type (%2): the header is damaged").arg(i + 1).arg(type));
        // A BCD field's size byte holds its decimals; its record bytes are fixed.
        const int length = type == pxfBCD ? fixedLength(type) : size;
        if (fixedLength(type) > 0 && length != fixedLength(type))
            refuse(QStringLiteral("field %1 is %2 bytes long where its type takes %3: the header is damaged")
                       .arg(i + 1)
                       .arg(length)
                       .arg(fixedLength(type)));
        if (length == 0)
            refuse(QStringLiteral("field %1 is 0 bytes long: the header is damaged").arg(i + 1));
        fields.push_back({{}, type, length});
    }
    return fields;
}

// Every field name ends with a zero byte inside the header.
void readNames(const HeaderBytes &head, qsizetype at, int headerSize, std::vector<ParadoxFieldInfo> &fields)
{
    for (size_t i = 0; i < fields.size(); ++i) {
        const qsizetype start = at;
        while (at < headerSize && head.byte(at) != 0)
            ++at;
        if (at >= headerSize || at - start > 255)
            refuse(QStringLiteral("the name of field %1 runs past the end of the header: the header is damaged")
                       .arg(i + 1));
        fields[i].name = head.bytes(start, at - start);
        ++at;
    }
}

// Paradox blocks are 1 to 4 KiB, and 8, 16 or 32 KiB from Paradox 7 on.
bool isBlockSize(int kib)
{
    constexpr int kSizes[] = {1, 2, 3, 4, 8, 16, 32};
    return std::find(std::begin(kSizes), std::end(kSizes), kib) != std::end(kSizes);
}

bool isPasswordProtected(const HeaderBytes &head, bool hasDataHeader)
{
    const quint32 encryption = head.longWord(kEncryption);
    if (encryption == kSeeDataHeader)
        return !hasDataHeader || head.longWord(kDataEncryption) != 0;
    return encryption != 0;
}

} // namespace

ParadoxHeader checkParadoxHeader(QByteArrayView bytes, qint64 fileSize)
{
    const HeaderBytes head(bytes.first(std::min<qsizetype>(bytes.size(), kParadoxHeaderBytes)));
    if (head.size() < kDataHeaderEnd)
        refuse(QStringLiteral("at %1 bytes it is too short for a Paradox table").arg(head.size()));
    const int fileType = head.byte(kFileType);
    const int version = head.byte(kVersion);
    const int blockKiB = head.byte(kBlockKiB);
    ParadoxHeader header;
    header.headerSize = head.word(kHeaderSize);
    if (version < 3 || version > 12 || !isBlockSize(blockKiB) || header.headerSize == 0
        || header.headerSize % 0x800 != 0)
        refuse(QStringLiteral("it is not a Paradox table"));
    if (fileType != pxfFileTypIndexDB && fileType != pxfFileTypNonIndexDB)
        refuse(QStringLiteral("it is a Paradox index or other file (type %1), not a table of records").arg(fileType));
    const bool hasDataHeader = version >= 5;
    header.passwordProtected = isPasswordProtected(head, hasDataHeader);
    if (header.passwordProtected)
        return header;

    if (header.headerSize > fileSize || header.headerSize > head.size())
        refuse(QStringLiteral("its header of %1 bytes is longer than the file (%2 bytes): the file is cut short")
                   .arg(header.headerSize)
                   .arg(fileSize));
    header.blockSize = blockKiB * 1024;
    header.recordSize = head.word(kRecordSize);
    header.fileBlocks = head.word(kFileBlocks);
    header.firstBlock = head.word(kFirstBlock);
    header.recordCount = qint32(head.longWord(kRecordCount));
    header.codePage = hasDataHeader ? head.word(kCodePage) : 0;

    const int fieldCount = qint16(head.word(kFieldCount));
    const int fieldsAt = hasDataHeader ? kDataHeaderEnd : kCommonHeaderEnd;
    // The field list, a pointer to the table name, one per field name, the table name, the names.
    const int tableNameLength = version == 12 ? 261 : 79;
    const qsizetype namesAt = fieldsAt + qsizetype(qMax(fieldCount, 0)) * (2 + 4) + 4 + tableNameLength;
    if (fieldCount < 1 || namesAt + fieldCount > header.headerSize)
        refuse(QStringLiteral("its header counts %1 fields, which do not fit in it: the header is damaged")
                   .arg(fieldCount));
    header.fields = readFields(head, fieldsAt, fieldCount);
    readNames(head, namesAt, header.headerSize, header.fields);

    qint64 fieldBytes = 0;
    for (const ParadoxFieldInfo &field : header.fields)
        fieldBytes += field.length;
    if (header.recordSize != fieldBytes)
        refuse(QStringLiteral("its records are %1 bytes long but its fields take %2: the header is damaged")
                   .arg(header.recordSize)
                   .arg(fieldBytes));
    if (header.recordSize > header.blockSize - kParadoxBlockHeadSize)
        refuse(QStringLiteral("its records of %1 bytes do not fit in its blocks of %2: the header is damaged")
                   .arg(header.recordSize)
                   .arg(header.blockSize));

    if (header.firstBlock > header.fileBlocks || (header.fileBlocks > 0 && header.firstBlock == 0))
        refuse(QStringLiteral("its first block (%1) is not one of its %2 blocks: the header is damaged")
                   .arg(header.firstBlock)
                   .arg(header.fileBlocks));
    // A count past what the blocks hold is left to the blocks' walk, which names the missing
    // records without reading or keeping anything for them.
    if (header.recordCount < 0)
        refuse(QStringLiteral("its header counts %1 records: the header is damaged").arg(header.recordCount));
    return header;
}

} // namespace vocab::voctool
