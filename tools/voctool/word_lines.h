// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Word records as UTF-8 tab-separated lines, the form that `voctool import` reads back: what
// `voctool export` writes and the body of a flashcard program's import file.

#include "shared/store/schema.h"

#include <QByteArray>
#include <QIODevice>

namespace vocab::voctool {

// Writes "Npp<TAB>English<TAB>Russian<TAB>transcription" lines (LF ends; a blank field is
// written empty). A field holding a tab, a line break or a double quote is quoted as Anki and
// Python's csv module read it ("a<TAB>b", "say ""hi"""), so that import reads it back whole.
// The lines are gathered and handed to the device in large pieces, so a table of any size is
// written at the speed of its bytes.
class WordLineWriter {
public:
    explicit WordLineWriter(QIODevice &out);
    // What is not yet handed over is lost: finish() first.
    ~WordLineWriter() = default;
    WordLineWriter(const WordLineWriter &) = delete;
    WordLineWriter &operator=(const WordLineWriter &) = delete;

    void add(const vocab::store::WordBytes &record);
    // Hands the lines still gathered to the device. Fails, as add() may, when the device
    // takes less than it is given.
    void finish();

private:
    void addField(QByteArrayView text);
    void handOver();

    QIODevice &m_out;
    QByteArray m_lines;
};

} // namespace vocab::voctool
