// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one font lookup of every window of the kit: the design's "MS Sans Serif" at the design's
// character heights, and where the system lacks it the free face that comes closest to it.

#include <QFont>

namespace vocab::frame {

// "MS Sans Serif" (or its TrueType successor) with characters PIXELSIZE pixels high. Where
// neither is there, "DejaVu Sans Condensed": of the free faces measured against the design's
// text sizes ("Индексы:" bold 13 px 69 wide, "Интервал" bold 11 px 58 wide, "Label1" 16 px 48
// wide, and their heights of 16, 13 and 20) it comes closest and is never wider, where DejaVu
// Sans runs 6 to 10 % wider and cuts texts, and Liberation Sans is up to 10 % narrower and
// lower. scripts/setup installs it (fonts-dejavu-extra).
QFont designFont(int pixelSize, bool bold = false);

} // namespace vocab::frame
