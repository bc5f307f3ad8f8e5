// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// frame_probe: a strip-framed window for the frame's own end-to-end test. It is built and
// started like the programs: a strip frame at Vocstrip's designed place and size with a help
// button ("Помощь") that shows the help window. Started with PROBE_END_AT_SHOW=1 in its
// environment (it takes the programs' command line, which has no option for it) its show handler
// closes the main window, as the show-time check does on an empty word table.

#include "shared/frame/help_window.h"
#include "shared/frame/program_windows.h"
#include "shared/frame/startup.h"
#include "shared/strips/strip_frame.h"

#include <QApplication>
#include <QPushButton>

namespace probe {

class TForm1 : public vocab::frame::StripFrame {
public:
    TForm1()
        : StripFrame({QStringLiteral("Probe"), {500, 71}, 508, 99, 105, {203, 120}})
        , Button4(new QPushButton(QString::fromUtf8("Помощь"), this))
    {
        Button4->setGeometry(322, 3, 56, 25);
        connect(Button4, &QPushButton::clicked, this, vocab::frame::guarded([] { Button4Click(); }));
    }

    void FormCreate() {}
    void FormShow()
    {
        if (qEnvironmentVariable("PROBE_END_AT_SHOW") == QLatin1String("1"))
            vocab::frame::closeMainWindow(*this);
    }

private:
    static void Button4Click() { vocab::frame::Form2->showHelp(); }

    QPushButton *Button4;
};

} // namespace probe

int main(int argc, char **argv)
{
    return vocab::frame::runProgram(argc, argv, vocab::frame::Form1<probe::TForm1>, vocab::frame::Form2);
}
