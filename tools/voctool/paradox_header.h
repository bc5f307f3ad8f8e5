// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The header of a Paradox table, read from the file's first bytes and checked, count against count
// and against the file's size, before anything (pxlib included) trusts a number in it: a crafted or
// damaged header must not make a reader run past a buffer, spin or allocate what the file cannot
// hold.

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

#include <vector>

namespace vocab::voctool {

// Each data block starts with the numbers of its neighbours and the size of its records.
inline constexpr int kParadoxBlockHeadSize = 6;

struct ParadoxFieldInfo {
    QByteArray name;
    int type = 0;   // a pxlib field type: pxfAlpha, pxfLong, ...
    int length = 0; // bytes in a record
};

struct ParadoxHeader {
    int recordSize = 0;
    int headerSize = 0; // where the first data block starts
    int blockSize = 0;  // bytes of each data block
    int fileBlocks = 0;
    int firstBlock = 0; // 0 when the table has no block
    qint64 recordCount = 0;
    int codePage = 0; // 0 when the header names none (tables older than Paradox 4)
    bool passwordProtected = false;
    std::vector<ParadoxFieldInfo> fields;

    int recordsPerBlock() const { return (blockSize - kParadoxBlockHeadSize) / recordSize; }
    // Where block NUMBER (1-based) starts in the file.
    qint64 blockOffset(int number) const { return headerSize + qint64(number - 1) * blockSize; }
};

// Reads the header from HEAD, the first bytes of a file of FILESIZE bytes (as many as the file has,
// up to 64 KiB, which covers every header). Fails with a sentence saying what is wrong, without the
// file's name, when the file is no Paradox data table or its counts and lengths disagree with each
// other or with the file's size. A table protected by a password comes back with passwordProtected
// set and only the checks that tell it is a Paradox table made.
ParadoxHeader checkParadoxHeader(QByteArrayView head, qint64 fileSize);

// The most bytes checkParadoxHeader looks at: a header's size is a 16-bit number.
inline constexpr int kParadoxHeaderBytes = 0x10000;

} // namespace vocab::voctool
