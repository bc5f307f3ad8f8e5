// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// TForm1: vocblink's main window, the flash strip. A black always-on-top strip showing a random
// word pair in lime letters, replaced at every tick of Timer1; its commands sit in a pop-up menu
// opened by a right-button release over the black area. With the flash option on, the whole
// strip turns green for one period of Timer2 after every tick.

#include "shared/frame/memo.h"
#include "shared/frame/timer.h"
#include "shared/learning/strip_learning.h"
#include "shared/store/table.h"
#include "shared/strips/random_source.h"
#include "shared/strips/strip_frame.h"
#include "shared/strips/tick_guard.h"
#include "shared/strips/word_draw.h"
#include "shared/strips/word_show.h"

#include <QColor>
#include <QString>

#include <memory>

class QAction;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QMouseEvent;

namespace vocab::vocblink {

// The strip's colours: the window (black, green during a flash) and the letters.
inline const QColor clBlack{0, 0, 0};
inline const QColor clGreen{0, 128, 0};
inline const QColor clLime{0, 255, 0};
// The transcription's own colour, apart from the words' lime.
inline const QColor clAqua{0, 255, 255};

class TForm1 : public vocab::frame::StripFrame {
    Q_OBJECT
public:
    // Builds the window from its design; no table is touched until FormCreate. VOICE makes the
    // voice the English words are spoken in, with the kit's setting on.
    explicit TForm1(vocab::strip_tick::RandomSource::Clock clock = vocab::strip_tick::utcMillisecondOfDay,
                    vocab::strip_tick::VoiceMaker voice = vocab::strip_tick::makeSpeechVoice);

    // Start-up: binds both tables to the locator file's database, reads the flash option,
    // sets the delay to 10 s (with the "remember" setting on: the last run's delay) and makes
    // the start-up draw.
    void FormCreate();
    // The strips' show-time check on the word table.
    void FormShow();
    // A mouse button released over the black part of the strip at client point X, Y: the right
    // button opens PopupMenu1 with its top-left corner there.
    void FormMouseUp(Qt::MouseButton Button, int X, int Y);
    // "Задержка": asks for a delay in seconds and restarts Timer1 with it.
    void Delay1Click();
    // The flash item: toggles the stored flash option.
    void N2Click();
    // "Помощь": shows the help window, not modally.
    void N1Click();
    // "Закрыть": closes the main window, which ends the program.
    void N3Click();
    // The tick of the strips, then the flash when the option is on.
    void Timer1Timer();
    // The end of a flash.
    void Timer2Timer();

    // The window's current colour, which the word labels' backgrounds follow.
    QColor windowColour() const;

    // The design's controls and components, in the order of the form.
    QLabel *const Label1;
    QLabel *const Label2;
    // The transcription beside the English word, with the setting on; else nullptr.
    QLabel *const Transcription;
    vocab::frame::Memo *const Memo1;
    QLineEdit *const EDPrev;
    QMenu *const PopupMenu1;
    QAction *const Delay1;
    QAction *const N2;
    QAction *const N1;
    QAction *const N3;
    vocab::frame::Timer *const Timer1;
    QString OpenDialog1FileName = QStringLiteral("alias.dat");
    vocab::frame::Timer *const Timer2;
    vocab::store::Table Table1{QStringLiteral("Table1")};
    vocab::store::Table Table2{QStringLiteral("Table2")};

    // How the strip shows its pairs (the kit's settings of the answer, the transcription and
    // speech).
    const vocab::strip_tick::WordShow &wordShow() const { return m_show; }
    // The learning mode, with its setting on; else nullptr and the strip is as designed.
    vocab::learning::StripLearning *learning() const { return m_learning.get(); }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setWindowColour(const QColor &colour);
    void connectHandlers();

    vocab::strip_tick::RandomSource m_random;
    vocab::strip_tick::WordShow m_show;
    vocab::strip_tick::StripWords m_words;
    vocab::strip_tick::TickGuard m_tickGuard;
    std::unique_ptr<vocab::learning::StripLearning> m_learning;
};

} // namespace vocab::vocblink
