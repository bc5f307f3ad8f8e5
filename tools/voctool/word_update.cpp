// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/voctool/word_update.h"

#include "shared/store/collation.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <map>
#include <optional>

namespace vocab::voctool {

using vocab::store::StoredWord;
using vocab::store::WordRecord;

namespace {

// The map must order its keys as the store compares words; plain byte order would treat spellings
// that differ in case as different words and add them again.
struct StoreOrder {
    bool operator()(const QByteArray &a, const QByteArray &b) const { return vocab::store::compareWords(a, b) < 0; }
};

// Lists of positions into the stored records, or into the list's records.
using Positions = std::vector<std::size_t>;

// What one line of the list turns out to be.
struct Outcome {
    Positions records; // the stored records it could be: none is an addition
    QString ambiguity; // why it changes nothing, when it cannot be one record alone
};

// At most a handful of them: a word that stands a hundred times needs no list of a hundred.
QString listed(const QStringList &items)
{
    constexpr qsizetype kShown = 5;
    QString text = items.mid(0, kShown).join(QStringLiteral(", "));
    return items.size() > kShown ? text + QStringLiteral(", …") : text;
}

class Planner {
public:
    Planner(const std::vector<StoredWord> &stored, const vocab::words::ListedWords &list)
        : m_stored(stored)
        , m_list(list)
        , m_outcomes(list.records.size())
    {
    }

    WordUpdate plan()
    {
        matchByNumber();
        matchByEnglish();
        refuseSharedRecords();
        return result();
    }

private:
    int lineOf(std::size_t position) const { return m_list.lines.empty() ? int(position) + 1 : m_list.lines[position]; }
    const WordRecord &record(std::size_t position) const { return m_list.records[position]; }
    // A list without a column for Npp has numbers of our making, which match nothing.
    std::optional<std::int32_t> numberOf(std::size_t position) const
    {
        return m_list.numbered ? record(position).npp : std::nullopt;
    }

    QString lineNumbers(const Positions &positions) const
    {
        QStringList numbers;
        for (const std::size_t position : positions)
            numbers << QString::number(lineOf(position));
        return listed(numbers);
    }

    QString storedRecords(const Positions &positions) const
    {
        QStringList records;
        for (const std::size_t position : positions)
            records << describedRecord(m_stored[position].record);
        return listed(records);
    }

    void matchByNumber()
    {
        QHash<std::int32_t, Positions> byNumber;
        for (std::size_t i = 0; i < m_stored.size(); ++i) {
            if (m_stored[i].record.npp)
                byNumber[*m_stored[i].record.npp].push_back(i);
        }
        for (std::size_t i = 0; i < m_outcomes.size(); ++i) {
            if (numberOf(i))
                m_outcomes[i].records = byNumber.value(*numberOf(i));
        }
    }

    // The word must stand once in the base and once in the list; exact case comes first, so
    // "God" and "god" in both stay two records.
    void matchByEnglish()
    {
        QHash<QString, Positions> storedExactly;
        for (std::size_t i = 0; i < m_stored.size(); ++i) {
            if (!m_stored[i].record.english.isEmpty())
                storedExactly[m_stored[i].record.english].push_back(i);
        }
        QHash<QString, Positions> listedExactly;
        std::map<QByteArray, Positions, StoreOrder> listedCaseBlind;
        for (std::size_t i = 0; i < m_outcomes.size(); ++i) {
            const QString &english = record(i).english;
            if (numberOf(i) || english.isEmpty())
                continue;
            if (storedExactly.contains(english))
                listedExactly[english].push_back(i);
            else
                listedCaseBlind[english.toUtf8()].push_back(i);
        }
        for (auto line = listedExactly.cbegin(); line != listedExactly.cend(); ++line)
            settle(line.value(), storedExactly.value(line.key()));

        // The case-blind match looks only at records that no line of the list names exactly.
        std::map<QByteArray, Positions, StoreOrder> storedCaseBlind;
        for (auto word = storedExactly.cbegin(); word != storedExactly.cend(); ++word) {
            if (!listedExactly.contains(word.key())) {
                Positions &positions = storedCaseBlind[word.key().toUtf8()];
                positions.insert(positions.end(), word.value().begin(), word.value().end());
            }
        }
        for (auto &[word, records] : storedCaseBlind)
            std::sort(records.begin(), records.end()); // in the base's order, not the hash's
        for (const auto &[word, lines] : listedCaseBlind) {
            const auto found = storedCaseBlind.find(word);
            if (found != storedCaseBlind.end())
                settle(lines, found->second);
        }
    }

    // LINES of the list hold one English word, which stands in RECORDS.
    void settle(const Positions &lines, const Positions &records)
    {
        for (const std::size_t line : lines) {
            if (lines.size() > 1)
                m_outcomes[line].ambiguity = QStringLiteral("\"%1\" stands on %2 lines of the list (%3)")
                                                 .arg(record(line).english)
                                                 .arg(lines.size())
                                                 .arg(lineNumbers(lines));
            m_outcomes[line].records = records;
        }
    }

    void refuseSharedRecords()
    {
        std::map<std::size_t, Positions> linesOfRecord;
        for (std::size_t i = 0; i < m_outcomes.size(); ++i) {
            Outcome &outcome = m_outcomes[i];
            if (!outcome.ambiguity.isEmpty())
                continue;
            if (outcome.records.size() > 1) {
                const QString what = numberOf(i) ? QStringLiteral("Npp %1").arg(*numberOf(i))
                                                 : QStringLiteral("\"%1\"").arg(record(i).english);
                outcome.ambiguity = QStringLiteral("%1 stands in %2 records: %3")
                                        .arg(what)
                                        .arg(outcome.records.size())
                                        .arg(storedRecords(outcome.records));
            } else if (outcome.records.size() == 1) {
                linesOfRecord[outcome.records.front()].push_back(i);
            }
        }
        for (const auto &[stored, lines] : linesOfRecord) {
            if (lines.size() < 2)
                continue;
            for (const std::size_t line : lines)
                m_outcomes[line].ambiguity = QStringLiteral("lines %1 all match the record %2")
                                                 .arg(lineNumbers(lines), describedRecord(m_stored[stored].record));
        }
    }

    WordRecord updated(const WordRecord &before, std::size_t position) const
    {
        const WordRecord &listed = record(position);
        WordRecord after = listed;
        after.npp = before.npp;
        // Matched by its word, the record keeps the case it is stored in: "Cat" is still "cat".
        if (!numberOf(position))
            after.english = before.english;
        if (!m_list.transcribed && listed.transcription.isEmpty())
            after.transcription = before.transcription;
        return after;
    }

    WordUpdate result() const
    {
        WordUpdate update;
        for (std::size_t i = 0; i < m_outcomes.size(); ++i) {
            const Outcome &outcome = m_outcomes[i];
            if (!outcome.ambiguity.isEmpty()) {
                update.ambiguities.push_back({lineOf(i), outcome.ambiguity});
            } else if (outcome.records.empty()) {
                update.additions.push_back({lineOf(i), record(i)});
            } else {
                const StoredWord &match = m_stored[outcome.records.front()];
                const WordRecord after = updated(match.record, i);
                if (after == match.record) {
                    ++update.unchanged;
                    continue;
                }
                update.changes.push_back({match.rowid, after.english, after.russian, after.transcription});
                update.changed.push_back({lineOf(i), match.record, after});
            }
        }
        return update;
    }

    const std::vector<StoredWord> &m_stored;
    const vocab::words::ListedWords &m_list;
    std::vector<Outcome> m_outcomes; // one for each record of the list
};

} // namespace

WordUpdate planUpdate(const std::vector<StoredWord> &stored, const vocab::words::ListedWords &list)
{
    return Planner(stored, list).plan();
}

QString describedRecord(const WordRecord &record)
{
    return record.npp ? QStringLiteral("Npp %1 \"%2\"").arg(*record.npp).arg(record.english)
                      : QStringLiteral("\"%1\" (no Npp)").arg(record.english);
}

} // namespace vocab::voctool
