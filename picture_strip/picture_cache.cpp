// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_strip/picture_cache.h"

#include <algorithm>

namespace vocab::vocstrip {

PictureCache::PictureCache(int maxEntries, qsizetype maxBytes)
    : m_maxEntries(maxEntries)
    , m_maxBytes(maxBytes)
{
}

std::vector<PictureCache::Entry>::iterator PictureCache::entryFor(const QString &fileName)
{
    return std::find_if(m_entries.begin(), m_entries.end(),
                        [&](const Entry &entry) { return entry.fileName == fileName; });
}

void PictureCache::erase(std::vector<Entry>::iterator entry)
{
    m_bytes -= entry->corner.sizeInBytes();
    m_entries.erase(entry);
}

QImage PictureCache::find(const QString &fileName, const FileIdentity &identity)
{
    const auto entry = entryFor(fileName);
    if (entry == m_entries.end())
        return {};
    if (entry->identity != identity) {
        erase(entry);
        return {};
    }
    entry->lastShown = ++m_shown;
    return entry->corner;
}

void PictureCache::insert(const QString &fileName, const FileIdentity &identity, const QImage &corner)
{
    if (const auto old = entryFor(fileName); old != m_entries.end())
        erase(old);
    const qsizetype size = corner.sizeInBytes();
    if (size > m_maxBytes || m_maxEntries <= 0)
        return;
    while (int(m_entries.size()) >= m_maxEntries || m_bytes + size > m_maxBytes) {
        erase(std::min_element(m_entries.begin(), m_entries.end(),
                               [](const Entry &a, const Entry &b) { return a.lastShown < b.lastShown; }));
    }
    m_entries.push_back({fileName, identity, corner, ++m_shown});
    m_bytes += size;
}

} // namespace vocab::vocstrip
