// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The programs' window icons, read as what they are: PNG files.

#include <QIcon>
#include <QString>

namespace vocab::frame {

// The PNG image at PATH (a resource, ":/vocblink/window_icon.png") as a window icon; a null
// icon when it cannot be read. Qt's own reading of an icon file asks every installed image
// format plugin whether it reads the file's format, loading each of them (and libjpeg) into the
// program at its start; the built-in PNG reader needs none of them.
QIcon pngWindowIcon(const QString &path);

} // namespace vocab::frame
