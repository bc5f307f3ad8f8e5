#pragma once
// Decodes the strip's pictures ahead of the ticks that show them, so that a tick finds the corner
// of even a large photograph already decoded and its picture step is a look at the file.

#include "picture_strip/picture_cache.h"

#include <QTimer>
#include <QtGlobal>

namespace vocab::vocstrip {

// Puts the corner of each of the strip's pictures, 0.jpg to 31.jpg, into CACHE: one picture at
// each step of a timer on the program's one thread, so that the window is never held for more
// than one picture's decode and the event loop serves input between them. A picture that fails
// (missing, being written, damaged) is left to the tick that draws it, which reports it as
// before; pipes and devices are not touched, since their opening may wait for a writer and
// nothing of them is kept.
class PictureWarmUp {
public:
    // Between steps: short enough that all 32 pictures are kept within half a second, before
    // the first tick of the shortest interval (1 s), and long enough that a step never holds
    // back the window's first paint by more than one picture.
    static constexpr int kStepMs = 10;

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
