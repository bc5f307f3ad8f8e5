// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The corners of the pictures the strip has shown, so that a picture it shows again costs a look
// at its file instead of a decode.

#include "shared/core/file_identity.h"

#include <QImage>
#include <QString>
#include <QtGlobal>

#include <vector>

namespace vocab::vocstrip {

// Decoded corners by the file they came from: its name and how it stood (device, inode, size,
// modification and change times) when it was decoded. A file written to or replaced since then
// no longer matches, so it is decoded again. Holds at most MAXENTRIES corners and MAXBYTES of
// pixels; the corner shown least recently makes room first. One thread.
class PictureCache {
public:
    PictureCache(int maxEntries, qsizetype maxBytes);

    // The corner kept for FILENAME as it stood at IDENTITY, or a null image. A corner kept for
    // the name at another identity is stale and is dropped.
    QImage find(const QString &fileName, const FileIdentity &identity);
    // Keeps CORNER for FILENAME at IDENTITY, in place of what was kept for the name. A corner
    // larger than MAXBYTES is not kept.
    void insert(const QString &fileName, const FileIdentity &identity, const QImage &corner);

    int entries() const { return int(m_entries.size()); }
    qsizetype bytes() const { return m_bytes; }

private:
    struct Entry {
        QString fileName;
        FileIdentity identity;
        QImage corner;
        quint64 lastShown = 0;
    };
    void erase(std::vector<Entry>::iterator entry);
    std::vector<Entry>::iterator entryFor(const QString &fileName);

    int m_maxEntries;
    qsizetype m_maxBytes;
    std::vector<Entry> m_entries;
    qsizetype m_bytes = 0;
    quint64 m_shown = 0; // a clock of finds and inserts, for the least recently shown
};

} // namespace vocab::vocstrip
