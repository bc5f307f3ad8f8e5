// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/voctool/paradox_blocks.h"

#include "shared/core/failure.h"

#include <QIODevice>

#include <optional>

namespace vocab::voctool {

using vocab::Failure;

namespace {

struct BlockHead {
    int next = 0;
    int previous = 0;
    int recordCount = -1; // -1 when the head's size is none a block can have
};

// A block met on the way along the links; a damaged one has no record count to trust.
struct ChainLink {
    int number = 0;
    int recordCount = -1;
    QString damage;
};

class BlockWalk {
public:
    BlockWalk(QIODevice &file, const ParadoxHeader &header, qint64 fileSize)
        : m_file(file)
        , m_header(header)
        , m_fileSize(fileSize)
        , m_seen(size_t(header.fileBlocks) + 1, false)
    {
    }

    // The blocks from the first one on, and why the links ended before the header's records if
    // they did.
    std::vector<ChainLink> follow(QString &endReason);

private:
    std::optional<BlockHead> readHead(int number);
    bool isSound(const BlockHead &head, int previous) const;
    int successorOf(int number);

    QIODevice &m_file;
    const ParadoxHeader &m_header;
    qint64 m_fileSize;
    std::vector<bool> m_seen;
    // For each block, the blocks whose sound heads name it as the one before them; made at the
    // first lost link, so that finding where the links go on reads each head once in all.
    std::vector<std::vector<int>> m_followers;
};

std::optional<BlockHead> BlockWalk::readHead(int number)
{
    const qint64 offset = m_header.blockOffset(number);
    if (offset + kParadoxBlockHeadSize > m_fileSize || !m_file.seek(offset))
        return std::nullopt;
    const QByteArray bytes = m_file.read(kParadoxBlockHeadSize);
    if (bytes.size() != kParadoxBlockHeadSize)
        return std::nullopt;
    const auto word = [&bytes](int at) { return int(quint8(bytes[at])) | int(quint8(bytes[at + 1])) << 8; };
    BlockHead head{word(0), word(2), -1};
    // The size word holds the offset of the block's last record, so an empty block holds minus one
    // record's size.
    const int lastRecordAt = qint16(word(4));
    if (lastRecordAt >= -m_header.recordSize && lastRecordAt % m_header.recordSize == 0) {
        const int count = lastRecordAt / m_header.recordSize + 1;
        if (count <= m_header.recordsPerBlock())
            head.recordCount = count;
    }
    return head;
}

bool BlockWalk::isSound(const BlockHead &head, int previous) const
{
    return head.recordCount >= 0 && head.previous == previous && head.next <= m_header.fileBlocks;
}

// The block that names NUMBER as the one before it, when the link from NUMBER is lost.
int BlockWalk::successorOf(int number)
{
    if (m_followers.empty()) {
        m_followers.resize(size_t(m_header.fileBlocks) + 1);
        for (int candidate = 1; candidate <= m_header.fileBlocks; ++candidate) {
            const std::optional<BlockHead> head = readHead(candidate);
            if (!head)
                break; // the blocks from here on lie past the end of the file
            if (head->previous <= m_header.fileBlocks && isSound(*head, head->previous))
                m_followers[size_t(head->previous)].push_back(candidate);
        }
    }
    for (const int candidate : m_followers[size_t(number)]) {
        if (!m_seen[size_t(candidate)])
            return candidate;
    }
    return 0;
}

std::vector<ChainLink> BlockWalk::follow(QString &endReason)
{
    std::vector<ChainLink> chain;
    qint64 counted = 0;
    int previous = 0;
    int number = m_header.firstBlock;
    while (number != 0) {
        if (number > m_header.fileBlocks || m_seen[size_t(number)]) {
            endReason = QStringLiteral("the links between the table's blocks run in a loop at block %1").arg(number);
            break;
        }
        m_seen[size_t(number)] = true;
        const std::optional<BlockHead> head = readHead(number);
        if (!head) {
            endReason = QStringLiteral("the file ends before block %1: it is cut short").arg(number);
            break;
        }
        const qint64 end = m_header.blockOffset(number) + kParadoxBlockHeadSize
            + qint64(qMax(head->recordCount, 0)) * m_header.recordSize;
        int next = head->next;
        if (!isSound(*head, previous) || (next == 0 && counted + head->recordCount < m_header.recordCount)) {
            // A lost link shows as a block that ends the chain while another one follows it.
            next = successorOf(number);
            if (next != 0 || !isSound(*head, previous)) {
                chain.push_back({number, -1, QStringLiteral("block %1 of the table is damaged").arg(number)});
                previous = number;
                number = next;
                continue;
            }
        }
        if (end > m_fileSize) {
            chain.push_back({number, -1, QStringLiteral("the file ends inside block %1: it is cut short").arg(number)});
            break;
        }
        chain.push_back({number, head->recordCount, {}});
        counted += head->recordCount;
        previous = number;
        number = next;
    }
    return chain;
}

} // namespace

ParadoxLayout layParadoxBlocks(QIODevice &file, const ParadoxHeader &header, qint64 fileSize)
{
    QString endReason;
    const std::vector<ChainLink> chain = BlockWalk(file, header, fileSize).follow(endReason);
    qint64 sound = 0;
    int damagedBlocks = 0;
    for (const ChainLink &link : chain) {
        if (link.recordCount >= 0)
            sound += link.recordCount;
        else
            ++damagedBlocks;
    }
    if (sound > header.recordCount)
        throw Failure(QStringLiteral("its blocks hold %1 records where its header counts %2: the table is damaged")
                          .arg(sound)
                          .arg(header.recordCount));
    const qint64 missing = header.recordCount - sound;
    // One damaged block holds what the others do not, so every record keeps its number; after
    // more than one, the numbers of the records that follow are not known.
    const bool oneBlockAccounts = damagedBlocks == 1 && endReason.isEmpty() && missing <= header.recordsPerBlock();

    ParadoxLayout layout;
    qint64 next = 0;
    for (const ChainLink &link : chain) {
        if (link.recordCount >= 0) {
            if (link.recordCount > 0)
                layout.blocks.push_back({link.number, next, link.recordCount});
            next += link.recordCount;
            continue;
        }
        if (!oneBlockAccounts) {
            endReason = link.damage;
            break;
        }
        if (missing > 0)
            layout.damaged.push_back({next, next + missing - 1, link.damage});
        next += missing;
    }
    if (next < header.recordCount) {
        if (endReason.isEmpty())
            endReason = QStringLiteral("the table's blocks end before them though its header counts %1 records")
                            .arg(header.recordCount);
        layout.damaged.push_back({next, header.recordCount - 1, endReason});
    }
    return layout;
}

} // namespace vocab::voctool
