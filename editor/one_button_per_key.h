// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// OneButtonPerKey: one press of Space acts on one button only. While Space is held down, X
// repeats it as pairs of a release and a press that carry one and the same time stamp, and Qt
// cannot always tell such a pair from a real one. When the first button's action moves the focus
// on (it disables itself), the pair would press the next button too. Installed on the window's
// buttons, the filter drops a Space press that carries the time stamp of the release before it.

#include <QObject>

namespace vocab::vocedit {

class OneButtonPerKey : public QObject {
public:
    explicit OneButtonPerKey(QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_released = false;
    quint64 m_releaseTime = 0;
};

} // namespace vocab::vocedit
