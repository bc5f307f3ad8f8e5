// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// TableObserver: what a bound control (the editor's grid) hears from its table. The table asks
// its observers for pending input before it writes, and tells them when its state, current
// record or data change. All calls come on the thread that works the table.

namespace vocab::store {

class Table;

class TableObserver {
public:
    virtual ~TableObserver() = default;

    // Before a post or a settle: put text typed but not yet handed over into the record
    // (through Table::setFieldText). May throw; the write then does not happen.
    virtual void commitPendingInput(Table &table) { (void)table; }
    // Open, close, edit, insert, post, cancel: the state or the pending record changed.
    virtual void stateChanged(Table &table) { (void)table; }
    // Another record became current (also after open and after a re-order).
    virtual void currentChanged(Table &table) { (void)table; }
    // Rows were added, removed, re-read or re-ordered: every cached row is stale.
    virtual void dataChanged(Table &table) { (void)table; }
};

} // namespace vocab::store
