// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/frame/help_window.h"

#include "shared/frame/design_font.h"

#include <QColor>
#include <QPalette>
#include <QTextOption>
#include <QVBoxLayout>

namespace vocab::frame {
namespace {

const QColor kNavy(0, 0, 128);
const QColor kAqua(0, 255, 255);

void styleHelpText(Memo &memo)
{
    QPalette palette = memo.palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, kNavy);
        palette.setColor(group, QPalette::Text, kAqua);
    }
    memo.setPalette(palette);
    memo.setReadOnly(true);
    // Lines wrap at word boundaries (a word wider than the box is broken) and wrap anew when the
    // window is resized, so there is never anything to scroll sideways.
    memo.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo.setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    memo.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

} // namespace

TForm2::TForm2(QPoint place)
    : Memo1(new Memo(this))
{
    setWindowTitle(QStringLiteral("Help & About"));
    setFont(designFont(11));
    styleHelpText(*Memo1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo1);
    resize(536, 341);
    move(place);
}

void TForm2::FormCreate()
{
    loadMemoFile(*Memo1, OpenDialog1FileName);
}

void TForm2::showHelp()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

} // namespace vocab::frame
