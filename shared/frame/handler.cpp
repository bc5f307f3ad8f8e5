// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/frame/handler.h"

#include "shared/core/failure.h"
#include "shared/frame/main_window.h"
#include "shared/frame/message_box.h"

#include <QMessageBox>

#include <exception>

namespace vocab::frame {

QString withFullStop(const QString &message)
{
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

void showErrorBox(const QString &message)
{
    const QString text = withFullStop(message);
    // A handler failing again while its box waits (a tick) adds no second box: boxes never pile
    // up, however long the first one stays unanswered.
    if (endRequested() || messageShowing(text))
        return;
    QMessageBox box(QMessageBox::Critical, programTitle(), text, QMessageBox::Ok);
    execShowing(box);
}

bool runGuarded(const std::function<void()> &handler)
{
    try {
        handler();
        return true;
    } catch (const Failure &failure) {
        showErrorBox(failure.message());
    } catch (const std::exception &other) {
        showErrorBox(QString::fromLocal8Bit(other.what()));
    }
    return false;
}

} // namespace vocab::frame
