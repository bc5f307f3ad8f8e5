// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flash_strip/flash_option.h"

#include "shared/store/table.h"

#include <QAction>

#include <exception>

namespace vocab::vocblink {
namespace {

const QString kFieldName = QStringLiteral("Bl");

// An operation that fails half-way still leaves the table closed (the failure goes on to the
// error box untouched). Left open, the table would keep an unwritten change, which the next
// read would take for the stored value, and a record lock that another copy of the program runs
// into. Closing drops both, so only a write that succeeded ever changes the stored value.
class ClosedOnFailure {
public:
    explicit ClosedOnFailure(vocab::store::Table &table)
        : m_table(table)
        , m_failuresBefore(std::uncaught_exceptions())
    {
    }
    ~ClosedOnFailure()
    {
        if (std::uncaught_exceptions() > m_failuresBefore)
            m_table.close();
    }
    ClosedOnFailure(const ClosedOnFailure &) = delete;
    ClosedOnFailure &operator=(const ClosedOnFailure &) = delete;

private:
    vocab::store::Table &m_table;
    const int m_failuresBefore;
};

// Bl of the current record; a blank field and a table without records hold no value, so off.
bool storedOn(const vocab::store::Table &table)
{
    const QVariant value = table.fieldValue(kFieldName);
    return value.isValid() && value.toString() == QLatin1String("Y");
}

} // namespace

bool flashOn(const QString &n2Caption)
{
    return n2Caption == kFlashOnCaption;
}

void readFlashOption(vocab::store::Table &optionTable, QAction &N2)
{
    optionTable.setPurpose(vocab::store::ConnectionPurpose::Reading);
    optionTable.open();
    ClosedOnFailure closedOnFailure(optionTable);
    N2.setText(storedOn(optionTable) ? kFlashOnCaption : kFlashOffCaption);
    optionTable.close();
}

void toggleFlashOption(vocab::store::Table &optionTable, QAction &N2)
{
    optionTable.setPurpose(vocab::store::ConnectionPurpose::Writing);
    optionTable.open();
    ClosedOnFailure closedOnFailure(optionTable);
    const bool wasOn = storedOn(optionTable);
    optionTable.first();
    optionTable.edit(); // on a table without records this begins the first record
    optionTable.setFieldText(kFieldName, wasOn ? QStringLiteral("N") : QStringLiteral("Y"));
    optionTable.post();
    N2.setText(wasOn ? kFlashOffCaption : kFlashOnCaption);
    optionTable.close();
}

} // namespace vocab::vocblink
