// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/new_record_help.h"

#include "editor/data_grid.h"
#include "editor/data_source.h"
#include "editor/grid_columns.h"

#include "shared/core/failure.h"
#include "shared/settings/kit_settings.h"
#include "shared/store/collation.h"
#include "shared/store/table.h"

#include <QEvent>
#include <QLabel>
#include <QScrollBar>

#include <limits>

namespace vocab::vocedit {

namespace {

using vocab::store::Table;

constexpr int kNumberColumn = 0;
constexpr int kWordColumn = 1;

QString gridField(int column)
{
    return QString::fromUtf8(kGridColumns[column].field);
}

// The value of the grid's field of COLUMN among VALUES, which follow the table's fields.
QVariant valueOf(const Table &table, const std::vector<QVariant> &values, int column)
{
    const int at = int(table.fieldNames().indexOf(gridField(column), 0));
    return at >= 0 && at < int(values.size()) ? values[size_t(at)] : QVariant();
}

// One past the highest number in the order keyed on it; nothing past the largest number a
// record can hold, or where the highest is no number.
QString nextNumber(const Table &table)
{
    const auto last = table.lastIn(QString::fromUtf8(kGridColumns[kNumberColumn].index));
    const QVariant highest = last ? valueOf(table, *last, kNumberColumn) : QVariant();
    if (!highest.isValid() || highest.toString().isEmpty())
        return QStringLiteral("1");
    bool ok = false;
    const qint64 number = highest.toLongLong(&ok);
    if (!ok || number >= std::numeric_limits<qint32>::max())
        return {};
    return QString::number(number + 1);
}

} // namespace

NewRecordHelp::NewRecordHelp(DataGrid &grid, DataSource &source)
    : QObject(&grid)
    , m_grid(grid)
    , m_source(source)
{
    connect(&m_source, &DataSource::recordStateChanged, this, &NewRecordHelp::newRecordBegun);
    connect(&m_source, &DataSource::currentRecordChanged, this, &NewRecordHelp::newRecordBegun);
    connect(&m_source, &DataSource::fieldEntered, this, &NewRecordHelp::checkWord);
}

void NewRecordHelp::newRecordBegun()
{
    const Table &table = m_source.table();
    if (table.state() != Table::State::Insert) {
        // The record the line spoke of is saved or dropped: the line has said its piece.
        if (m_notice)
            m_notice->hide();
        return;
    }
    if (table.modified())
        return;
    m_on = vocab::settings::newRecordHelp();
    if (!m_on)
        return;
    if (m_notice)
        m_notice->hide();
    try {
        m_source.offerText(kNumberColumn, nextNumber(table));
    } catch (const vocab::Failure &failure) {
        // Help that cannot be had is no reason to stop the user with a box: the line says it.
        say(QStringLiteral("No number offered: %1").arg(failure.message()));
    }
}

void NewRecordHelp::checkWord(int column)
{
    const Table &table = m_source.table();
    if (!m_on || column != kWordColumn || table.state() != Table::State::Insert)
        return;
    const QString word = table.fieldText(gridField(kWordColumn)).trimmed();
    if (m_notice)
        m_notice->hide();
    if (word.isEmpty())
        return;
    try {
        const auto found = table.firstWithPrefixIn(QString::fromUtf8(kGridColumns[kWordColumn].index), word);
        if (!found)
            return;
        const QString stored = valueOf(table, *found, kWordColumn).toString();
        // The seek finds the first word beginning so; only the very word, as the index compares
        // words, is the one already there.
        if (stored.size() != word.size() || !vocab::store::startsWithWord(stored, word))
            return;
        say(QStringLiteral("«%1» is in the base already: %2 %3")
                .arg(stored, QString::fromUtf8(kGridColumns[kNumberColumn].title),
                     valueOf(table, *found, kNumberColumn).toString()));
    } catch (const vocab::Failure &failure) {
        say(QStringLiteral("The word was not looked up: %1").arg(failure.message()));
    }
}

void NewRecordHelp::say(const QString &text)
{
    if (!m_notice) {
        m_notice = new QLabel(&m_grid);
        m_notice->setObjectName(QStringLiteral("newRecordNotice"));
        m_notice->setFrameStyle(QFrame::Panel | QFrame::Raised);
        m_notice->setAutoFillBackground(true);
        m_notice->setMargin(3);
        // A line to read, never a control: clicks and the keyboard stay with the grid.
        m_notice->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_notice->setFocusPolicy(Qt::NoFocus);
        m_grid.installEventFilter(this);
    }
    m_notice->setText(text);
    place();
    m_notice->show();
    m_notice->raise();
}

// Where the find box lies: along the bottom of the grid's cells, above its horizontal scroll bar.
void NewRecordHelp::place()
{
    int bottom = m_grid.height() - 1;
    if (m_grid.horizontalScrollBar()->isVisible())
        bottom -= m_grid.horizontalScrollBar()->height();
    const int height = m_notice->sizeHint().height();
    m_notice->setGeometry(1, bottom - height, m_grid.width() - 2, height);
}

bool NewRecordHelp::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_grid && event->type() == QEvent::Resize && m_notice && m_notice->isVisible())
        place();
    return false;
}

} // namespace vocab::vocedit
