// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/design_look.h"

#include <QApplication>
#include <QPalette>

namespace vocab::vocedit {

QColor clBtnFace()
{
    return QApplication::palette().color(QPalette::Button);
}

QColor clWindow()
{
    return QApplication::palette().color(QPalette::Base);
}

} // namespace vocab::vocedit
