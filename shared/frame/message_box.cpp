// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/frame/message_box.h"

#include "shared/frame/main_window.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStringList>

#include <algorithm>

namespace vocab::frame {
namespace {

// The texts of the boxes now open, oldest first; a text is there as often as it is open.
QStringList g_showing;

// A message box that places itself in the middle of the primary screen when it appears, not
// over its parent (it has none) or wherever the window manager would put it.
class CentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->geometry().center());
            move(frame.topLeft());
        }
    }
};

} // namespace

void showPlainMessage(const QString &text)
{
    if (endRequested())
        return;
    CentredMessageBox box(QMessageBox::NoIcon, programTitle(), text);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    execShowing(box);
}

bool messageShowing(const QString &text)
{
    return g_showing.contains(text);
}

int execShowing(QMessageBox &box)
{
    const QString text = box.text();
    g_showing.append(text);
    struct Shown {
        const QString &text;
        ~Shown() { g_showing.removeOne(text); }
    } shown{text};
    return box.exec();
}

QString programTitleFor(const QString &programFilePath)
{
    const qsizetype separator = std::max(programFilePath.lastIndexOf(u'/'), programFilePath.lastIndexOf(u'\\'));
    QString name = programFilePath.mid(separator + 1);
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0)
        name.truncate(dot);
    return name.left(1) + name.mid(1).toLower();
}

QString programTitle()
{
    return programTitleFor(QCoreApplication::applicationFilePath());
}

} // namespace vocab::frame
