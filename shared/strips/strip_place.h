// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where a strip that remembers its place comes up: where it was under the same screens, the
// design's place when that is no longer on any screen, and at its first start a place that
// covers neither the editor's designed window nor the other strip.

#include "shared/frame/editor_place.h"
#include "shared/strips/strip_frame.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

namespace vocab::frame {

// The two strips' designed frames, in the order their first starts are placed.
const QList<StripDesign> &stripDesigns();
inline const StripDesign &vocstripDesign()
{
    return stripDesigns().at(0);
}
inline const StripDesign &vocblinkDesign()
{
    return stripDesigns().at(1);
}

// The memory section of a strip: its program's name ("vocstrip").
QString memoryName(const StripDesign &design);

// The outer rectangle of DESIGN's window at PLACE, at its largest designed height.
QRect outerRect(const StripDesign &design, QPoint place);

// A text naming the geometry of every screen ("1024x768+0+0_1280x1024+1024+0"), the same for
// the same arrangement whatever order the system lists the screens in.
QString screenArrangement();

// Whether the middle of a window's title bar, when its outer rectangle is OUTER, lies on a screen:
// the user can grab it there.
bool isOnAScreen(const QRect &outer);

// The first place, scanning AVAILABLE row by row from its top-left corner, where a window of
// SIZE lies inside AVAILABLE and meets none of CLEAR; FALLBACK when there is none.
QPoint firstClearPlace(const QRect &available, QSize size, const QList<QRect> &clear, QPoint fallback);

// Where DESIGN's strip comes up while the "remember" setting is on (see the top of the file).
QPoint rememberedStartPlace(const StripDesign &design);

} // namespace vocab::frame
