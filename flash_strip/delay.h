// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The delay command's two halves: the input box that asks for a delay in seconds, and the
// reading of the answer as the interval of Timer1.

#include <QString>
#include <QtGlobal>

class QWidget;

namespace vocab::vocblink {

// The modal input box "Задержка" with the prompt "Введите задержку (в сек.)", an empty default
// and at most 255 characters. Returns the text on OK; Cancel or closing the box gives the
// default, the empty text.
QString askDelay(QWidget *parent);

// ANSWER read as whole seconds times 1000 (vocab::frame::secondsAsInterval). Throws the
// whole-number reading's failure for a text that is no number, and "Задержка должна быть от 0
// до 4294967 секунд" for a negative delay or one beyond vocab::frame::kMaxTimerSeconds.
quint32 delayMilliseconds(const QString &answer);

} // namespace vocab::vocblink
