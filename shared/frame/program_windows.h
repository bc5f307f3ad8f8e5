// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program-wide references to a program's two windows: Form1, its main window, and Form2,
// its help window. main() hands them to the start-up, which sets them for the whole run;
// handlers reach the help window through Form2; tests set them to the windows they build.

namespace vocab::frame {

class TForm2;

// Each program's main window is a class of its own, TFORM1, and so has a Form1 of its own.
template <class TForm1>
inline TForm1 *Form1 = nullptr;

inline TForm2 *Form2 = nullptr;

} // namespace vocab::frame
