// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// vocedit: the editor of the word table.

#include "editor/editor_window.h"

#include "shared/frame/help_window.h"
#include "shared/frame/program_windows.h"
#include "shared/frame/startup.h"

int main(int argc, char **argv)
{
    return vocab::frame::runProgram(argc, argv, vocab::frame::Form1<vocab::vocedit::TForm1>, vocab::frame::Form2);
}
