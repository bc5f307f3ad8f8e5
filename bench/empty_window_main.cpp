// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// empty_window: the floor of the start-up figures, an empty Qt widget program that ends after
// its window's first paint (or idles, see FirstPaintProbe).

#include "bench/first_paint_probe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    vocab::bench::ProbeApplication application(argc, argv);
    QWidget window;
    vocab::bench::FirstPaintProbe probe(application, [&window] { return &window; });
    window.show();
    return vocab::bench::ProbeApplication::exec();
}
