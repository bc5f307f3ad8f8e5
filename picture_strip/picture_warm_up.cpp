// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_strip/picture_warm_up.h"

#include "picture_strip/picture_file.h"

#include <QFileInfo>

#include <exception>

namespace vocab::vocstrip {

PictureWarmUp::PictureWarmUp(PictureCache &cache)
    : m_cache(cache)
{
    m_timer.setInterval(0);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { warmNext(); });
}

void PictureWarmUp::start()
{
    m_next = 0;
    m_timer.start();
}

void PictureWarmUp::warmNext()
{
    const QString fileName = pictureFileName(m_next++);
    if (m_next == kPictureCount)
        m_timer.stop();
    if (!QFileInfo(fileName).isFile())
        return;
    try {
        loadPictureFile(fileName, m_cache);
    } catch (const std::exception &) {
        // The tick that draws this picture opens it again and reports what it finds then.
    }
}

} // namespace vocab::vocstrip
