// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flash_strip/flash_window.h"

#include "flash_strip/delay.h"
#include "flash_strip/flash_option.h"
#include "flash_strip/placed_layout.h"

#include "shared/frame/binding.h"
#include "shared/frame/design_font.h"
#include "shared/frame/handler.h"
#include "shared/frame/help_window.h"
#include "shared/frame/main_window.h"
#include "shared/frame/program_windows.h"
#include "shared/frame/window_icon.h"
#include "shared/settings/kit_settings.h"
#include "shared/strips/strip_place.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPalette>

#include <utility>

namespace vocab::vocblink {
namespace {

// A word label: COLOUR letters PIXELS high, on an opaque background. Its background colour is
// left unset, so it is the window's own and follows every change of it.
QLabel *makeWordLabel(QWidget *form, const QString &designText, const QColor &colour = clLime, int pixels = 16)
{
    auto *label = new QLabel(designText, form);
    label->setFont(vocab::frame::designFont(pixels));
    QPalette palette;
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    // Presses and releases over a label reach the window, which tells by the release point
    // whether a label covers it: only where the release happens matters, not the press.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// With the setting on, the transcription's label, in its own colour and in smaller letters than
// the words', beside the English word within the strip's design height.
QLabel *makeTranscriptionLabel(QWidget *form)
{
    return vocab::settings::stripTranscription() ? makeWordLabel(form, QString(), clAqua, 13) : nullptr;
}

// These widgets stay hidden but are still used: Memo1 is handed to bindTables and EDPrev to the
// word draw.
template <class Widget>
Widget *makeHidden(QWidget *form, const QRect &designGeometry)
{
    auto *widget = new Widget(form);
    widget->setGeometry(designGeometry);
    widget->hide();
    return widget;
}

} // namespace

TForm1::TForm1(vocab::strip_tick::RandomSource::Clock clock, vocab::strip_tick::VoiceMaker voice)
    : StripFrame(vocab::frame::vocblinkDesign())
    , Label1(makeWordLabel(this, QStringLiteral("Label1")))
    , Label2(makeWordLabel(this, QStringLiteral("Label2")))
    , Transcription(makeTranscriptionLabel(this))
    , Memo1(makeHidden<vocab::frame::Memo>(this, QRect(8, 64, 57, 25)))
    , EDPrev(makeHidden<QLineEdit>(this, QRect(72, 64, 57, 21)))
    , PopupMenu1(new QMenu(this))
    , Delay1(PopupMenu1->addAction(QStringLiteral("Задержка")))
    , N2(PopupMenu1->addAction(kFlashOnCaption))
    , N1(PopupMenu1->addAction(QStringLiteral("Помощь")))
    , N3(PopupMenu1->addAction(QStringLiteral("Закрыть")))
    , Timer1(new vocab::frame::Timer(this))
    , Timer2(new vocab::frame::Timer(this))
    , m_random(std::move(clock))
    , m_show(vocab::strip_tick::WordShowOptions::fromSettings(std::move(voice)))
    , m_words{Table1, *EDPrev, *Label1, *Label2, *Timer1, *this, m_random, m_show}
    , m_learning(vocab::learning::StripLearning::fromSettings(m_random))
{
    if (m_learning)
        m_words.pairDraw = &m_learning->draw();
    m_show.setTranscriptionLabel(Transcription); // placed by it, beside the word, not by the layout
    auto *labels = new PlacedLayout(this);
    labels->addWidgetAt(Label1, QPoint(8, 2));
    labels->addWidgetAt(Label2, QPoint(152, 1)); // added last, so painted over Label1
    setWindowIcon(vocab::frame::pngWindowIcon(QStringLiteral(":/vocblink/window_icon.png")));
    setAutoFillBackground(true);
    setWindowColour(clBlack);

    Timer1->setInterval(1000);
    Timer2->setInterval(50);
    Table1.setDatabaseName(QStringLiteral("vocbase1"));
    Table1.setTableName(QStringLiteral("enru.DB"));
    Table2.setDatabaseName(QStringLiteral("vocbase"));
    Table2.setTableName(QStringLiteral("blum.db"));
    connectHandlers();
    addTrayIcon(*Timer1);
}

void TForm1::connectHandlers()
{
    using vocab::frame::guarded;
    connect(Delay1, &QAction::triggered, this, guarded([this] { Delay1Click(); }));
    connect(N2, &QAction::triggered, this, guarded([this] { N2Click(); }));
    connect(N1, &QAction::triggered, this, guarded([this] { N1Click(); }));
    connect(N3, &QAction::triggered, this, guarded([this] { N3Click(); }));
    connect(Timer1, &vocab::frame::Timer::timeout, this, m_tickGuard.wrap([this] { Timer1Timer(); }));
    connect(Timer2, &vocab::frame::Timer::timeout, this, guarded([this] { Timer2Timer(); }));
}

void TForm1::FormCreate()
{
    vocab::frame::bindTables(*Memo1, OpenDialog1FileName,
                             {{&Table1, QStringLiteral("enru.db")}, {&Table2, QStringLiteral("blum.db")}});
    readFlashOption(Table2, *N2);
    const auto kept = memory();
    Timer1->setInterval(kept ? kept->tickInterval().value_or(10000) : 10000);
    vocab::strip_tick::startupDraw(m_words);
}

void TForm1::FormShow()
{
    vocab::frame::showTimeCheck(Table1, *this);
}

void TForm1::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    // In the learning mode a left or middle click anywhere on the strip marks the pair; the
    // right button keeps its menu.
    if (m_learning && rect().contains(point)) {
        if (const auto known = vocab::learning::StripLearning::markOfClick(event->button(), event->modifiers())) {
            vocab::frame::runGuarded([&] { m_learning->mark(*known, *Label1); });
            return;
        }
    }
    const bool overLabel = Label1->geometry().contains(point) || Label2->geometry().contains(point);
    if (rect().contains(point) && !overLabel)
        vocab::frame::runGuarded([&] { FormMouseUp(event->button(), point.x(), point.y()); });
}

void TForm1::keyPressEvent(QKeyEvent *event)
{
    if (m_learning) {
        if (const auto known = vocab::learning::StripLearning::markOfKey(event->key());
            known && !event->isAutoRepeat()) {
            vocab::frame::runGuarded([&] { m_learning->mark(*known, *Label1); });
            return;
        }
    }
    StripFrame::keyPressEvent(event);
}

void TForm1::FormMouseUp(Qt::MouseButton Button, int X, int Y)
{
    if (Button != Qt::RightButton)
        return;
    PopupMenu1->popup(mapToGlobal(QPoint(X, Y)));
}

void TForm1::Delay1Click()
{
    const QString answer = askDelay(this);
    if (answer.isEmpty())
        return;
    Timer1->setEnabled(false); // before the conversion, so a refused answer leaves it stopped
    Timer1->setInterval(delayMilliseconds(answer));
    Timer1->setEnabled(true);
    if (auto kept = memory())
        kept->setTickInterval(Timer1->interval());
}

void TForm1::N2Click()
{
    toggleFlashOption(Table2, *N2);
}

void TForm1::N1Click()
{
    frame::Form2->showHelp();
}

void TForm1::N3Click()
{
    vocab::frame::closeMainWindow(*this);
}

void TForm1::Timer1Timer()
{
    // A failed tick throws past the lines below, so it causes no flash.
    vocab::strip_tick::tick(m_words);
    if (flashOn(N2->text())) {
        setWindowColour(clGreen);
        Timer2->setEnabled(true);
    }
}

void TForm1::Timer2Timer()
{
    setWindowColour(clBlack);
    Timer2->setEnabled(false);
}

QColor TForm1::windowColour() const
{
    return palette().color(QPalette::Window);
}

void TForm1::setWindowColour(const QColor &colour)
{
    // Only the Window role changes; the labels leave it unset and inherit it from here.
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, colour);
    setPalette(windowPalette);
}

} // namespace vocab::vocblink
