// empty_window: the floor of the start-up figures, an empty Qt widget program that ends after
// its window's first paint (or idles, see FirstPaintProbe).

#include "first_paint_probe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QWidget window;
    vocab::bench::FirstPaintProbe probe([&window] { return &window; });
    window.show();
    return QApplication::exec();
}
