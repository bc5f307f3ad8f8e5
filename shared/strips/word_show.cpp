// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/strips/word_show.h"

#include "shared/settings/kit_settings.h"

#include <QEvent>
#include <QLabel>

#include <algorithm>
#include <utility>

namespace vocab::strip_tick {

namespace {

constexpr int kTranscriptionGap = 6; // pixels between the English word and its transcription

} // namespace

void showWord(QLabel &label, const QString &word)
{
    label.setText(word);
    label.adjustSize(); // the labels grow or shrink to their text
}

WordShowOptions WordShowOptions::fromSettings(VoiceMaker voice)
{
    return {vocab::settings::answerAfterSeconds() * 1000, vocab::settings::russianFirst(),
            vocab::settings::stripTranscription(), vocab::settings::speakEnglish() ? std::move(voice) : VoiceMaker()};
}

WordShow::WordShow(WordShowOptions options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
    , m_voice(m_options.voice ? m_options.voice() : nullptr)
{
    m_answerTimer.setSingleShot(true);
    connect(&m_answerTimer, &QTimer::timeout, this, &WordShow::revealAnswer);
}

void WordShow::setTranscriptionLabel(QLabel *label)
{
    m_transcription = label;
    if (m_transcription)
        m_transcription->hide();
}

void WordShow::tickBegins()
{
    m_answerTimer.stop();
    m_wordToSay.clear();
    if (m_voice)
        m_voice->stop();
}

void WordShow::show(QLabel &label1, QLabel &label2, const QString &english, const QString &russian,
                    const QString &transcription)
{
    m_answerTimer.stop();
    QLabel &englishLabel = m_options.russianFirst ? label2 : label1;
    QLabel &russianLabel = m_options.russianFirst ? label1 : label2;
    showWord(englishLabel, english);
    showWord(russianLabel, russian);
    m_label1 = &label1;
    m_english = &englishLabel;
    m_answer = m_options.russianFirst ? &englishLabel : &russianLabel;
    const bool answerWaits = m_options.answerAfterMs > 0;
    if (answerWaits)
        m_answer->hide(); // as designed nothing is hidden, so nothing is touched
    if (m_transcription) {
        showWord(*m_transcription, wantsTranscription() ? transcription : QString());
        englishLabel.installEventFilter(this); // once: a filter installed again replaces itself
        placeTranscription();
    }
    m_wordToSay = m_voice && !english.trimmed().isEmpty() ? english : QString();
    if (answerWaits)
        m_answerTimer.start(m_options.answerAfterMs);
    // A hidden English word is heard when it shows: heard at once, it would give the answer away.
    if (!answerWaits || m_answer != m_english)
        sayWord();
}

bool WordShow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_english && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        placeTranscription();
    return QObject::eventFilter(watched, event);
}

void WordShow::placeTranscription()
{
    // Beside the English word, level with its top but whole within the area it is shown in (the
    // strips' areas show only the top of their words' boxes), and under both word labels in
    // z-order: where a long pair meets it, the words stay readable.
    const QRect word = m_english->geometry();
    const int areaBottom = m_transcription->parentWidget()->contentsRect().bottom();
    const int top = std::max(0, std::min(word.top(), areaBottom + 1 - m_transcription->height()));
    m_transcription->move(word.right() + 1 + kTranscriptionGap, top);
    m_transcription->stackUnder(m_label1);
    // Hidden with a hidden English word, which it would give away.
    m_transcription->setVisible(!m_transcription->text().isEmpty() && !m_english->isHidden());
}

void WordShow::revealAnswer()
{
    m_answer->show();
    if (m_transcription)
        placeTranscription();
    sayWord();
}

void WordShow::sayWord()
{
    if (!m_wordToSay.isEmpty())
        m_voice->say(std::exchange(m_wordToSay, QString()));
}

} // namespace vocab::strip_tick
