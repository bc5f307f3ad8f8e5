// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/navigator_bar.h"

#include "editor/data_source.h"
#include "editor/delete_confirmation.h"
#include "editor/navigator_pictures.h"

#include "shared/frame/handler.h"
#include "shared/store/table.h"

#include <QToolButton>

namespace vocab::vocedit {

namespace {
// Builds a row of ten fixed-size picture buttons and turns each click into one operation on the
// data source's table. The buttons are made in NavigateButton order, so one enum value gives a
// button's place on the bar, its slot in m_buttons and its flag from usableButtons. Clicks run
// through act under the frame's guard, while the enabled states are worked out again whenever the
// source sends tableChanged.
constexpr int kButtonWidth = 24;
constexpr int kButtonHeight = 25;
constexpr int kRepeatDelay = 400;
constexpr int kRepeatInterval = 100;
} // namespace

NavigatorBar::NavigatorBar(DataSource &source, QWidget *parent)
    : QWidget(parent)
    , m_source(source)
{
    setFocusPolicy(Qt::NoFocus);
    for (int i = 0; i < kNavigateButtonCount; ++i) {
        const auto which = NavigateButton(i);
        auto *button = new QToolButton(this);
        button->setGeometry(i * kButtonWidth, 0, kButtonWidth, kButtonHeight);
        button->setFocusPolicy(Qt::NoFocus);
        button->setIcon(navigatorPicture(which));
        if (which == NavigateButton::Prior || which == NavigateButton::Next) {
            button->setAutoRepeat(true);
            button->setAutoRepeatDelay(kRepeatDelay);
            button->setAutoRepeatInterval(kRepeatInterval);
        }
        // The lambda copies which, because the loop's variable is gone by the time a click
        // arrives.
        connect(button, &QToolButton::clicked, this, vocab::frame::guarded([this, which] { act(which); }));
        m_buttons[std::size_t(i)] = button;
    }
    // Ten buttons of 24 pixels side by side make the bar 240 by 25.
    setFixedSize(kNavigateButtonCount * kButtonWidth, kButtonHeight);
    connect(&m_source, &DataSource::tableChanged, this, &NavigatorBar::updateButtons);
    // The signal brings later changes only, so the first states are set here, after the loop:
    // updateButtons dereferences every slot of m_buttons.
    updateButtons();
}

void NavigatorBar::act(NavigateButton which)
{
    vocab::store::Table &table = m_source.table();
    switch (which) {
    case NavigateButton::First:
        return table.first();
    case NavigateButton::Prior:
        return table.prior();
    case NavigateButton::Next:
        return table.next();
    case NavigateButton::Last:
        return table.last();
    case NavigateButton::Insert:
        return table.insert();
    case NavigateButton::Delete:
        return deleteWithConfirmation(m_source);
    case NavigateButton::Edit:
        return m_source.beginChange();
    case NavigateButton::Post:
        return table.post();
    case NavigateButton::Cancel:
        return table.cancel();
    case NavigateButton::Refresh:
        return table.refresh();
    }
}

void NavigatorBar::updateButtons()
{
    const vocab::store::Table &table = m_source.table();
    NavigatorInputs in;
    in.open = table.isOpen();
    // A closed table is not asked for its flags; they stay false, and the rules then disable all
    // ten buttons.
    if (in.open) {
        in.atBeginning = table.bof();
        in.atEnd = table.eof();
        in.canModify = table.canModify();
        in.pending = m_source.isPending();
        in.hasRecord = m_source.hasRecord();
    }
    const auto usable = usableButtons(in);
    for (int i = 0; i < kNavigateButtonCount; ++i)
        m_buttons[std::size_t(i)]->setEnabled(usable[std::size_t(i)]);
}

} // namespace vocab::vocedit
