// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// label_window: the empty window with one line of text, which shows what drawing any text costs
// a Qt program at start-up (the font database filled from fontconfig, a font engine loaded) -
// the step between the empty window and a program with a window of controls.

#include "bench/first_paint_probe.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char **argv)
{
    vocab::bench::ProbeApplication application(argc, argv);
    QWidget window;
    new QLabel(QStringLiteral("word"), &window);
    vocab::bench::FirstPaintProbe probe(application, [&window] { return &window; });
    window.show();
    return vocab::bench::ProbeApplication::exec();
}
