// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The changes the test writer makes to a word table, as lines it prints and the tests read back,
// and the state of the table they lead to: what "nothing lost" is checked against.

#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace vocab::reliability {

// The words of a word table as the tests follow them: Npp -> English word.
using WordState = std::map<int, QString>;

struct WordChange {
    enum class Kind { Change, Insert, Delete };
    Kind kind = Kind::Change;
    int npp = 0;
    QString english; // the new English word; empty for Delete

    bool operator==(const WordChange &) const = default;
};

// "change 5 w1-7", "insert 51 w1-8", "delete 5". Words hold no blanks.
QString toLine(const WordChange &change);
// The change a line names; fails with a vocab::Failure on a line of another form.
WordChange fromLine(const QString &line);

void apply(WordState &state, const WordChange &change);

// What the writer printed: "ready", then for each change "try <change>" before it and "done"
// once its post has returned. A change tried but not done may or may not be in the file.
struct WriterLog {
    bool ready = false;
    std::vector<WordChange> done;
    std::optional<WordChange> inFlight;
};
WriterLog parseWriterLog(const QString &output);

} // namespace vocab::reliability
