// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Decodes the strip's pictures ahead of the ticks that show them, so that a tick finds the corner
// of even a large photograph already decoded and its picture step is a look at the file.

#include "picture_strip/picture_cache.h"

#include <QTimer>
#include <QtGlobal>

namespace vocab::vocstrip {

// Puts the corner of each of the strip's pictures, 0.jpg to 31.jpg, into CACHE: one picture at
// each pass of the event loop on the program's one thread (a zero timer), so that the window is
// never held for more than one picture's decode and the events that came meanwhile are served
// between them. The loop does not sleep in between, so all 32 are kept within tens of
// milliseconds, long before the earliest tick (1 s), and nothing wakes the program later. A
// picture that fails
// (missing, being written, damaged) is left to the tick that draws it, which reports it as
// before; pipes and devices are not touched, since their opening may wait for a writer and
// nothing of them is kept.
class PictureWarmUp {
public:
    explicit PictureWarmUp(PictureCache &cache);

    // Starts from picture 0 again.
    void start();
    bool isRunning() const { return m_timer.isActive(); }

private:
    void warmNext();

    PictureCache &m_cache;
    QTimer m_timer;
    quint32 m_next = 0;
};

} // namespace vocab::vocstrip
