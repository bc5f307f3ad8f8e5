// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_strip/strip_window.h"

#include "picture_strip/default_picture.h"
#include "picture_strip/interval.h"
#include "picture_strip/picture_file.h"

#include "shared/frame/binding.h"
#include "shared/frame/design_font.h"
#include "shared/frame/handler.h"
#include "shared/frame/help_window.h"
#include "shared/frame/main_window.h"
#include "shared/frame/program_windows.h"
#include "shared/frame/window_icon.h"
#include "shared/settings/kit_settings.h"
#include "shared/strips/strip_place.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QPixmapCache>
#include <QPushButton>

#include <algorithm>
#include <climits>

namespace vocab::vocstrip {
namespace {

using vocab::frame::designFont;

constexpr int kDesignedBarHeight = 27;

QFrame *makePanel(QWidget *parent, QFrame::Shape shape)
{
    auto *panel = new QFrame(parent);
    panel->setFrameStyle(shape | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setMidLineWidth(0);
    return panel;
}

template <class Widget>
Widget *place(Widget *widget, const QRect &designGeometry)
{
    widget->setGeometry(designGeometry);
    return widget;
}

QPushButton *makeButton(QWidget *parent, const QString &text, const QRect &geometry)
{
    auto *button = place(new QPushButton(text, parent), geometry);
    button->setAutoDefault(true); // Enter presses the button that has the focus
    return button;
}

template <class Widget>
Widget *makeHidden(QWidget *parent, const QRect &designGeometry)
{
    auto *widget = place(new Widget(parent), designGeometry);
    widget->hide();
    return widget;
}

// A word label: 32-pixel bold letters in COLOUR on an opaque white box as large as its text.
QLabel *makeWordLabel(QWidget *parent, const QString &designText, QPoint topLeft, QColor colour)
{
    auto *label = new QLabel(designText, parent);
    label->setFont(designFont(32, true));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Window, Qt::white);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    label->move(topLeft);
    label->adjustSize();
    return label;
}

// With the setting on, the transcription's label: the English word's colour on white, in letters
// half its height, so that it fits beside the word in the picture area's design height.
QLabel *makeTranscriptionLabel(QWidget *parent)
{
    if (!vocab::settings::stripTranscription())
        return nullptr;
    auto *label = new QLabel(parent);
    label->setFont(designFont(16, true));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
    palette.setColor(QPalette::Window, Qt::white);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    return label;
}

QLabel *makeImage(QWidget *parent)
{
    auto *image = place(new QLabel(parent), QRect(1, 1, 498, 40));
    // Natural size from the top-left corner, cut off beyond the area; the panel shows elsewhere.
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image->setScaledContents(false);
    image->setPixmap(QPixmap::fromImage(defaultPicture()));
    return image;
}

} // namespace

TForm1::TForm1(vocab::strip_tick::RandomSource::Clock clock, vocab::strip_tick::VoiceMaker voice)
    : StripFrame(vocab::frame::vocstripDesign())
    , Panel2(place(makePanel(this, QFrame::Box), QRect(0, 0, 500, kDesignedBarHeight)))
    , Label3(place(new QLabel(QStringLiteral("Интервал"), Panel2), QRect(8, 4, 58, 13)))
    , Edit1(place(new QLineEdit(QStringLiteral("10"), Panel2), QRect(72, 4, 65, 21)))
    , Button1(makeButton(Panel2, QStringLiteral("Restart"), QRect(145, 3, 56, 25)))
    , Button4(makeButton(Panel2, QStringLiteral("Помощь"), QRect(279, 2, 75, 25)))
    , Button3(makeButton(Panel2, QStringLiteral("Переконнект"), QRect(358, 3, 79, 25)))
    , Button2(makeButton(Panel2, QStringLiteral("Close"), QRect(443, 3, 56, 25)))
    , Memo1(makeHidden<vocab::frame::Memo>(Panel2, QRect(216, 8, 57, 81)))
    , Splitter1(place(new vocab::frame::SplitterBar(QColor(192, 192, 192), Qt::SizeVerCursor, this),
                      QRect(0, kDesignedBarHeight, 500, kDividerHeight)))
    , Panel1(place(makePanel(this, QFrame::Panel), QRect(0, 29, 500, 42)))
    , Image1(makeImage(Panel1))
    , Label1(makeWordLabel(Panel1, QStringLiteral("Label1"), QPoint(8, 16), QColor(0, 0, 128)))
    , Label2(makeWordLabel(Panel1, QStringLiteral("Label2"), QPoint(248, 16), QColor(128, 0, 0)))
    , Transcription(makeTranscriptionLabel(Panel1))
    , EDPrev(makeHidden<QLineEdit>(Panel1, QRect(448, 8, 49, 21)))
    , Timer1(new vocab::frame::Timer(this))
    , m_random(std::move(clock))
    , m_show(vocab::strip_tick::WordShowOptions::fromSettings(std::move(voice)))
    , m_words{Table1, *EDPrev, *Label1, *Label2, *Timer1, *this, m_random, m_show}
    , m_learning(vocab::learning::StripLearning::fromSettings(m_random))
{
    if (m_learning) {
        m_words.pairDraw = &m_learning->draw();
        // A click on the pair takes the keys from the interval box, so that K and N reach the
        // strip; Tab or a click on the box gives them back.
        Panel1->setFocusPolicy(Qt::ClickFocus);
    }
    m_show.setTranscriptionLabel(Transcription);
    // The style keeps its drawings of the buttons in Qt's pixmap cache, which then wakes the
    // program every 30 s to age its entries. Drawn anew at each paint instead, the few buttons
    // cost next to nothing, and the strip sleeps between its ticks.
    QPixmapCache::setCacheLimit(0);
    setWindowIcon(vocab::frame::pngWindowIcon(QStringLiteral(":/vocstrip/window_icon.png")));
    setFont(designFont(11));
    Label3->setFont(designFont(11, true));
    Label3->adjustSize(); // a label's size follows its text, whatever face the system has
    Button2->setFont(designFont(11, true));
    Button1->setDefault(true);
    setTabOrder(Edit1, Button1);
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Button3);
    setTabOrder(Button3, Button4);
    Edit1->setFocus();

    Table1.setDatabaseName(QStringLiteral("vocbase"));
    Table1.setTableName(QStringLiteral("enru.DB"));
    Table1.setIndexName(QStringLiteral("numpp"));
    connectHandlers();
    addTrayIcon(*Timer1);
    recallLastRun();
}

void TForm1::recallLastRun()
{
    const auto kept = memory();
    if (!kept)
        return;
    // Kept as Timer1 had it; only a whole number of seconds is one Edit1 can show.
    if (const auto ms = kept->tickInterval(); ms && *ms % 1000 == 0 && *ms / 1000 <= quint32(INT_MAX))
        Edit1->setText(QString::number(*ms / 1000));
    if (const auto barHeight = kept->divider())
        setBarHeight(kSplitter1Rule.heightAfterDrag(*barHeight, 0, height()));
}

void TForm1::rememberAtClose(vocab::settings::StripMemory &memory) const
{
    memory.setDivider(m_barHeight);
}

void TForm1::connectHandlers()
{
    using vocab::frame::guarded;
    connect(Button1, &QPushButton::clicked, this, guarded([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, guarded([this] { Button2Click(); }));
    connect(Button3, &QPushButton::clicked, this, guarded([this] { Button3Click(); }));
    connect(Button4, &QPushButton::clicked, this, guarded([this] { Button4Click(); }));
    connect(Timer1, &vocab::frame::Timer::timeout, this, m_tickGuard.wrap([this] { Timer1Timer(); }));
    connect(Splitter1, &vocab::frame::SplitterBar::dragStarted, this, [this] { m_barHeightAtPress = m_barHeight; });
    connect(Splitter1, &vocab::frame::SplitterBar::dragMoved, this, [this](int distance) {
        setBarHeight(kSplitter1Rule.heightAfterDrag(m_barHeightAtPress, distance, height()));
    });
}

void TForm1::FormCreate()
{
    m_warmUp.start(); // first: whatever the creation meets, the ticks that may follow profit
    vocab::frame::bindTables(*Memo1, OpenDialog1FileName, {{&Table1, QStringLiteral("enru.db")}});
    Timer1->setInterval(intervalMilliseconds(Edit1->text()));
    loadRandomPicture();
    vocab::strip_tick::startupDraw(m_words);
}

void TForm1::FormShow()
{
    vocab::frame::showTimeCheck(Table1, *this);
}

void TForm1::Timer1Timer()
{
    m_show.tickBegins(); // before the picture, which may fail: the last answer waits no longer
    loadRandomPicture();
    vocab::strip_tick::tick(m_words);
}

void TForm1::Button1Click()
{
    Timer1->setEnabled(false); // first, so that a refused number leaves the ticks stopped
    Timer1->setInterval(intervalMilliseconds(Edit1->text()));
    Timer1->setEnabled(true);
    if (auto kept = memory())
        kept->setTickInterval(Timer1->interval());
}

void TForm1::Button2Click()
{
    vocab::frame::closeMainWindow(*this);
}

void TForm1::Button3Click()
{
    vocab::frame::reconnect(Table1);
}

void TForm1::Button4Click()
{
    frame::Form2->showHelp();
}

void TForm1::loadRandomPicture()
{
    m_random.reseed();
    const QImage picture = loadPictureFile(pictureFileName(m_random.drawBelow(kPictureCount)), m_pictures);
    Image1->setPixmap(QPixmap::fromImage(picture));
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
    // Enter that no focused button took (the interval box passes it on) presses "Restart".
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Button1->click();
        return;
    }
    StripFrame::keyPressEvent(event);
}

void TForm1::mouseReleaseEvent(QMouseEvent *event)
{
    // In the learning mode a click on the picture area, words or picture, marks the pair.
    const QPoint point = event->position().toPoint();
    if (m_learning && Panel1->geometry().contains(point)) {
        if (const auto known = vocab::learning::StripLearning::markOfClick(event->button(), event->modifiers())) {
            vocab::frame::runGuarded([&] { m_learning->mark(*known, *Label1); });
            return;
        }
    }
    StripFrame::mouseReleaseEvent(event);
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    StripFrame::resizeEvent(event);
    setBarHeight(m_barHeight);
}

void TForm1::setBarHeight(int barHeight)
{
    m_barHeight = barHeight;
    Panel2->setGeometry(0, 0, width(), barHeight);
    Splitter1->setGeometry(0, barHeight, width(), kDividerHeight);
    const int pictureTop = barHeight + kDividerHeight;
    Panel1->setGeometry(0, pictureTop, width(), std::max(0, height() - pictureTop));
    Image1->setGeometry(Panel1->contentsRect());
}

} // namespace vocab::vocstrip
