// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/strips/word_voice.h"

#include "shared/speech/speech_engine.h"

#include <QTextToSpeech>
#include <QtGlobal>

namespace vocab::strip_tick {

namespace {

class SpeechVoice : public WordVoice {
public:
    explicit SpeechVoice(std::unique_ptr<QTextToSpeech> engine)
        : m_engine(std::move(engine))
    {
    }

    void say(const QString &word) override
    {
        // Qt makes no promise about a text still being spoken: stopped first, it never queues.
        m_engine->stop();
        m_engine->say(word);
    }
    void stop() override { m_engine->stop(); }

private:
    std::unique_ptr<QTextToSpeech> m_engine;
};

} // namespace

std::unique_ptr<WordVoice> makeSpeechVoice()
{
    QString problem;
    auto engine = vocab::speech::openEngine(&problem);
    if (!engine) {
        qWarning("%s", qPrintable(problem));
        return nullptr;
    }
    return std::make_unique<SpeechVoice>(std::move(engine));
}

} // namespace vocab::strip_tick
