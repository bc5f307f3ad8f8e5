#pragma once
// The flash strip's window icon: the strip in small, a black band with two lime words inside
// the green of a flash, 32 x 32 pixels in three of the 16 classic colours (the picture of the
// desktop icon in demo/icons, which the window cannot load without an SVG reader).

#include <QIcon>

namespace vocblink {

QIcon flashStripIcon();

} // namespace vocblink
