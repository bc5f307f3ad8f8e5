// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// NewRecordHelp: help with a new record, when the user has switched it on in the kit's settings
// (off, the editor is as designed). A new record, by Insert or by Down at the end, is offered the
// next free number, the highest "numpp" key plus one; the English word typed into it is looked up
// once its cell is left, and a word the base already holds is pointed out in a line over the
// bottom of the grid, where the find box lies, without stopping the user. Each is one seek on an
// index, never a walk of the table, so a big base types as fast as a small one.

#include <QObject>
#include <QString>

class QLabel;

namespace vocab::vocedit {

class DataGrid;
class DataSource;

class NewRecordHelp : public QObject {
    Q_OBJECT
public:
    // Lives as long as GRID.
    NewRecordHelp(DataGrid &grid, DataSource &source);

    // The line that points out a word already there, nullptr before the first one.
    QLabel *notice() const { return m_notice; }

private:
    void newRecordBegun();
    void checkWord(int column);
    void say(const QString &text);
    void place();
    bool eventFilter(QObject *watched, QEvent *event) override;

    DataGrid &m_grid;
    DataSource &m_source;
    QLabel *m_notice = nullptr; // a child of the grid, as this is
    bool m_on = false;          // the setting, as it was when the new record began
};

} // namespace vocab::vocedit
