// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// StripMemory: what a strip keeps between runs while the "remember" setting is on: its place
// for each arrangement of screens, its tick interval and (vocstrip) its divider, in its own
// section of the kit's settings file ([vocstrip], [vocblink]). Reading never fails: a value
// missing or not of its kind is no value.

#include <QPoint>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace vocab::settings {

class StripMemory {
public:
    // The memory of the strip program STRIP ("vocstrip", "vocblink").
    explicit StripMemory(QString strip);

    // The outer top-left corner the strip had last under the screens ARRANGEMENT (a text that
    // names the screens' geometries, as screenArrangement() makes it).
    std::optional<QPoint> place(const QString &arrangement) const;
    void setPlace(const QString &arrangement, QPoint place);

    // Milliseconds between ticks; only an interval that ticks (above 0) is kept.
    std::optional<quint32> tickInterval() const;
    void setTickInterval(quint32 ms);

    // The control bar's height above the divider, in pixels.
    std::optional<int> divider() const;
    void setDivider(int height);

private:
    QString key(const QString &name) const;

    QString m_strip;
};

} // namespace vocab::settings
