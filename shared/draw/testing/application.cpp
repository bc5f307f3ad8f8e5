#include "draw/testing/application.h"

#include <QApplication>

namespace vocab::draw::testing {

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "vocab_test";
    static char *argv[] = {name, nullptr};
    if (!QApplication::instance())
        new QApplication(argc, argv); // lives as long as the test program
}

} // namespace vocab::draw::testing
