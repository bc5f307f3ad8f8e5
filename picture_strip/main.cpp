// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// vocstrip: the picture strip of the vocabulary kit.

#include "picture_strip/strip_window.h"

#include "shared/frame/help_window.h"
#include "shared/frame/program_windows.h"
#include "shared/frame/startup.h"
#include "shared/store/connection_purpose.h"

int main(int argc, char **argv)
{
    // A strip only reads words: a school's standby serves it, where its alias names one.
    vocab::store::setConnectionPurpose(vocab::store::ConnectionPurpose::Reading);
    return vocab::frame::runProgram(argc, argv, vocab::frame::Form1<vocab::vocstrip::TForm1>, vocab::frame::Form2);
}
