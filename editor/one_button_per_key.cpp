// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/one_button_per_key.h"

#include <QKeyEvent>

namespace vocab::vocedit {

// Remembers the time stamp of the latest Space release and swallows a press that matches it, while
// events of other kinds and keys go on to QObject.
OneButtonPerKey::OneButtonPerKey(QObject *parent)
    : QObject(parent)
{
}

bool OneButtonPerKey::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Space)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::KeyRelease) {
        m_released = true;
        m_releaseTime = key->timestamp();
        return QObject::eventFilter(watched, event);
    }
    // After a release stamped 500, a press stamped 500 is dropped; one stamped 620 passes unless
    // Qt marks it as auto-repeat.
    const bool repeated = key->isAutoRepeat() || (m_released && key->timestamp() == m_releaseTime);
    m_released = false;
    return repeated;
}

} // namespace vocab::vocedit
