// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/voctool/word_lines.h"

#include "shared/core/failure.h"

#include <algorithm>
#include <charconv>

namespace vocab::voctool {

namespace {

// Lines gathered before they are handed to the device.
constexpr qsizetype kPieceBytes = qsizetype(256) * 1024;

} // namespace

WordLineWriter::WordLineWriter(QIODevice &out)
    : m_out(out)
{
    m_lines.reserve(kPieceBytes + qsizetype(4) * 1024);
}

void WordLineWriter::add(const vocab::store::WordBytes &record)
{
    if (record.npp) {
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, *record.npp).ptr;
        m_lines.append(digits, end - digits);
    }
    m_lines.append('\t');
    addField(record.english);
    m_lines.append('\t');
    addField(record.russian);
    m_lines.append('\t');
    addField(record.transcription);
    m_lines.append('\n');
    if (m_lines.size() >= kPieceBytes)
        handOver();
}

void WordLineWriter::addField(QByteArrayView text)
{
    const auto special = [](char c) { return c == '\t' || c == '\n' || c == '\r' || c == '"'; };
    if (std::none_of(text.begin(), text.end(), special)) {
        m_lines.append(text);
        return;
    }
    m_lines.append('"');
    for (const char c : text) {
        if (c == '"')
            m_lines.append('"');
        m_lines.append(c);
    }
    m_lines.append('"');
}

void WordLineWriter::finish()
{
    handOver();
}

void WordLineWriter::handOver()
{
    if (m_lines.isEmpty())
        return;
    if (m_out.write(m_lines) != m_lines.size())
        throw vocab::Failure(QStringLiteral("cannot write: %1").arg(m_out.errorString()));
    m_lines.resize(0); // keeps its room
}

} // namespace vocab::voctool
