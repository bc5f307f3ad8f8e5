// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The kit's text-to-speech engine, through Qt TextToSpeech: speech-dispatcher where the desktop
// runs it (the user's own voice settings), else flite, which speaks English offline. Opening one
// loads its plugin and its voices, so only a program that is to speak opens one.

#include <QString>

#include <memory>

class QTextToSpeech;

namespace vocab::speech {

// The engines tried, best first, among those installed.
inline const QString kSpeechDispatcher = QStringLiteral("speechd");
inline const QString kFlite = QStringLiteral("flite");

// The first engine that works, speaking English where it can, or nullptr with PROBLEM (when not
// null) set to the sentence the user reads: what is missing and what to install.
std::unique_ptr<QTextToSpeech> openEngine(QString *problem = nullptr);

// What keeps the kit from speaking, empty when an engine works. Opens and closes an engine.
QString engineProblem();

} // namespace vocab::speech
