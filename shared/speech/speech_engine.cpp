// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/speech/speech_engine.h"

#include <QLocale>
#include <QTextToSpeech>

namespace vocab::speech {

namespace {

// An installed engine's own voice may be for the desktop's language: the words are English.
void preferEnglish(QTextToSpeech &engine)
{
    // An engine already set to English, of whatever country, keeps its locale, and with it the
    // user's choice.
    if (engine.locale().language() == QLocale::English)
        return;
    // The first English locale offered is taken; with none the engine stays as it is.
    for (const QLocale &locale : engine.availableLocales()) {
        if (locale.language() == QLocale::English) {
            engine.setLocale(locale);
            return;
        }
    }
}

} // namespace

std::unique_ptr<QTextToSpeech> openEngine(QString *problem)
{
    const QStringList installed = QTextToSpeech::availableEngines();
    QString failures;
    for (const QString &name : {kSpeechDispatcher, kFlite}) {
        // Engines that are not installed are passed over silently, so the message names only those
        // that were tried and failed.
        if (!installed.contains(name))
            continue;
        auto engine = std::make_unique<QTextToSpeech>(name);
        if (engine->state() != QTextToSpeech::Error) {
            preferEnglish(*engine);
            return engine;
        }
        // Begins with a space because it is put straight after a full stop in the message, and
        // adds nothing there when no engine was tried.
        failures += QStringLiteral(" The engine %1 does not work: %2.").arg(name, engine->errorString());
    }
    if (problem) {
        *problem = QStringLiteral("No speech engine works, so the strips say nothing.%1 Install "
                                  "qt6-speech-flite-plugin (or qt6-speech-speechd-plugin with "
                                  "speech-dispatcher) and start the strips again.")
                       .arg(failures);
    }
    return nullptr;
}

QString engineProblem()
{
    QString problem;
    // The engine returned is dropped at once, which closes it. A working one leaves the text
    // untouched and so empty.
    openEngine(&problem);
    return problem;
}

} // namespace vocab::speech
