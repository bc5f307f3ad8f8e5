// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// TForm1: vocstrip's main window, the picture strip. An always-on-top strip with a control bar
// (interval, Restart, help, reconnect, Close) above a picture area that shows a random picture
// with a random word pair on it; both change at every tick of Timer1.

#include "picture_strip/divider.h"
#include "picture_strip/picture_file.h"
#include "picture_strip/picture_warm_up.h"

#include "shared/frame/memo.h"
#include "shared/frame/timer.h"
#include "shared/learning/strip_learning.h"
#include "shared/store/table.h"
#include "shared/strips/random_source.h"
#include "shared/strips/strip_frame.h"
#include "shared/strips/tick_guard.h"
#include "shared/strips/word_draw.h"
#include "shared/strips/word_show.h"

#include <QString>

#include <memory>

class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QPushButton;
class QResizeEvent;

namespace vocab::vocstrip {

class TForm1 : public vocab::frame::StripFrame {
    Q_OBJECT
public:
    // Builds the window from its design with the default picture; no table or picture file is
    // touched until FormCreate. CLOCK is the random source's (tests pin it); VOICE makes the
    // voice the English words are spoken in, with the kit's setting on.
    explicit TForm1(vocab::strip_tick::RandomSource::Clock clock = vocab::strip_tick::utcMillisecondOfDay,
                    vocab::strip_tick::VoiceMaker voice = vocab::strip_tick::makeSpeechVoice);

    // Start-up: binds the word table to the locator file's database, sets the interval from
    // Edit1, loads a random picture and makes the start-up draw. From then on, between events,
    // the strip decodes its pictures ahead of the ticks that show them.
    void FormCreate();
    // The strips' show-time check on the word table.
    void FormShow();
    // A random picture, then the strips' tick.
    void Timer1Timer();
    // "Restart" (and Enter): Timer1 off, the interval from Edit1, Timer1 on.
    void Button1Click();
    // "Close": closes the main window, which ends the program.
    void Button2Click();
    // "Переконнект": closes and reopens the word table; it stays open until the next tick ends.
    void Button3Click();
    // "Помощь": shows the help window, not modally.
    void Button4Click();

    // The design's controls and components, in the order of the form.
    QFrame *const Panel2;
    QLabel *const Label3;
    QLineEdit *const Edit1;
    QPushButton *const Button1;
    QPushButton *const Button4;
    QPushButton *const Button3;
    QPushButton *const Button2;
    vocab::frame::Memo *const Memo1;
    vocab::frame::SplitterBar *const Splitter1;
    QFrame *const Panel1;
    QLabel *const Image1;
    QLabel *const Label1;
    QLabel *const Label2;
    // The transcription beside the English word, with the setting on; else nullptr.
    QLabel *const Transcription;
    QLineEdit *const EDPrev;
    vocab::store::Table Table1{QStringLiteral("Table1")};
    QString OpenDialog1FileName = QStringLiteral("alias.dat");
    vocab::frame::Timer *const Timer1;

    // The corners kept of the strip's pictures, and whether it is still decoding them ahead of
    // its ticks.
    const PictureCache &keptPictures() const { return m_pictures; }
    bool isWarmingUp() const { return m_warmUp.isRunning(); }

    // How the strip shows its pairs (the kit's settings of the answer, the transcription and
    // speech).
    const vocab::strip_tick::WordShow &wordShow() const { return m_show; }
    // The learning mode, with its setting on; else nullptr and the strip is as designed.
    vocab::learning::StripLearning *learning() const { return m_learning.get(); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void rememberAtClose(vocab::settings::StripMemory &memory) const override;

private:
    void connectHandlers();
    // With the "remember" setting on: the interval (into Edit1, which FormCreate reads) and the
    // divider of the last run.
    void recallLastRun();
    void loadRandomPicture();
    // Gives the control bar BARHEIGHT, the divider the 2 pixels below it and the picture area
    // the rest of the client area.
    void setBarHeight(int barHeight);

    vocab::strip_tick::RandomSource m_random;
    // The corners of the strip's pictures, decoded ahead of the ticks by the warm-up (or by the
    // tick that shows a file changed since): a tick's picture costs a look at its file.
    PictureCache m_pictures{kKeptCorners, kKeptCornerBytes};
    PictureWarmUp m_warmUp{m_pictures};
    vocab::strip_tick::WordShow m_show;
    vocab::strip_tick::StripWords m_words;
    vocab::strip_tick::TickGuard m_tickGuard;
    std::unique_ptr<vocab::learning::StripLearning> m_learning;
    int m_barHeight = 27;
    int m_barHeightAtPress = 27;
};

} // namespace vocab::vocstrip
