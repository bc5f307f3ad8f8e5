// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// WordShow: how a strip shows the pair a draw has read. As designed the English word goes to
// Label1 and the Russian one to Label2, both at once. The kit's settings may hide the answer (the
// second word appears some seconds after the first, and never once the next tick has begun),
// reverse the direction (the Russian word first, in Label1's place), add the record's
// transcription beside the English word and speak the English word.

#include "shared/strips/word_voice.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class QLabel;

namespace vocab::strip_tick {

// Shows WORD in LABEL, which grows or shrinks to it.
void showWord(QLabel &label, const QString &word);

struct WordShowOptions {
    int answerAfterMs = 0; // 0: both words at once
    bool russianFirst = false;
    bool transcription = false;
    VoiceMaker voice = {}; // empty: the strip speaks nothing

    // The options the kit's settings file holds now; with speech on, VOICE makes the voice.
    static WordShowOptions fromSettings(VoiceMaker voice = makeSpeechVoice);
};

class WordShow : public QObject {
    Q_OBJECT
public:
    explicit WordShow(WordShowOptions options = {}, QObject *parent = nullptr);

    // The label the transcription goes into, placed beside the English word's label (the strip
    // makes it; without one no transcription shows). Hidden until a pair with one shows.
    void setTranscriptionLabel(QLabel *label);

    const WordShowOptions &options() const { return m_options; }
    // Whether a draw reads the record's transcription for show().
    bool wantsTranscription() const { return m_options.transcription && m_transcription; }

    // A tick begins: the answer of the pair shown before it never shows from now on, and its
    // English word is no longer spoken.
    void tickBegins();
    // Shows ENGLISH, RUSSIAN and TRANSCRIPTION (empty: the record has none) in LABEL1 and LABEL2
    // as the options say, and starts speaking ENGLISH, unless it is blank, when it shows.
    void show(QLabel &label1, QLabel &label2, const QString &english, const QString &russian,
              const QString &transcription);

    // Whether a hidden answer is waiting for its time (for tests).
    bool isAnswerPending() const { return m_answerTimer.isActive(); }
    // Whether the strip speaks: the setting is on and a voice could be made.
    bool speaks() const { return m_voice != nullptr; }

protected:
    // Keeps the transcription beside the English word wherever a layout moves or sizes it.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeTranscription();
    void revealAnswer();
    // Starts speaking the English word waiting to be heard, if any.
    void sayWord();

    WordShowOptions m_options;
    QLabel *m_transcription = nullptr;
    QLabel *m_label1 = nullptr;
    QLabel *m_english = nullptr; // the label of the English word shown last
    QLabel *m_answer = nullptr;  // the label waiting to show
    QTimer m_answerTimer;
    std::unique_ptr<WordVoice> m_voice; // made once, with the show
    QString m_wordToSay;                // to be heard when its hidden English word shows
};

} // namespace vocab::strip_tick
