// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// NavigatorBar: the editor's navigator bar DBNavigator1, ten picture buttons that move through
// and change the records of its DataSource's table. Each button is usable only while its rule
// allows (navigator_rules.h), re-checked at every notice of the table; Prior and Next repeat
// while held. The bar never takes the keyboard focus.

#include "editor/navigator_rules.h"

#include <QWidget>

#include <array>

class QToolButton;

namespace vocab::vocedit {

class DataSource;

class NavigatorBar : public QWidget {
    Q_OBJECT
public:
    explicit NavigatorBar(DataSource &source, QWidget *parent = nullptr);

    QToolButton *button(NavigateButton which) const { return m_buttons[std::size_t(which)]; }

private:
    void act(NavigateButton which);
    void updateButtons();

    DataSource &m_source;
    std::array<QToolButton *, kNavigateButtonCount> m_buttons{};
};

} // namespace vocab::vocedit
