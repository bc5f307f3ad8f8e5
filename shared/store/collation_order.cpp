// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The kit's order of words, apart from SQLite's glue so that the loadable extension that other
// SQLite tools use is built from this very code.

#include "shared/store/collation.h"

#include <QList>
#include <QString>
#include <QStringDecoder>
#include <QVarLengthArray>

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

namespace vocab::store {

namespace {

// Decodes one UTF-8 sequence at text[i], advancing i. Malformed bytes count as themselves, so
// any byte string has a total order.
char32_t nextCodePoint(QByteArrayView text, qsizetype &i)
{
    const auto lead = static_cast<unsigned char>(text[i++]);
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t code = extra == 3 ? lead & 0x07 : extra == 2 ? lead & 0x0F : extra == 1 ? lead & 0x1F : lead;
    for (; extra > 0 && i < text.size(); --extra) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80)
            break;
        code = (code << 6) | (next & 0x3F);
        ++i;
    }
    return code;
}

// Sort weight of a character of Windows-1251, the kit's own text: lower case folded in Latin
// and Cyrillic, ё between е and ж. Stored files hold their text indexes in this order.
char32_t windows1251Weight(char32_t c)
{
    if ((c >= U'A' && c <= U'Z') || (c >= 0x0410 && c <= 0x042F)) // A..Z, А..Я
        c += 0x20;
    else if (c >= 0x0400 && c <= 0x040F) // Ѐ..Џ, Ё among them
        c += 0x50;
    if (c == 0x0451) // ё
        return 0x0435 * 2 + 1;
    return c * 2;
}

// Sort weights of one character, none or several. A Windows-1251 character keeps its weight
// exactly, so that every index of a stored file holding such text stays in order. Any other
// character sorts as its base letters, case-blind: decomposed, without its combining marks
// (É as e, Ӓ as а, a lone combining accent as nothing), case-folded.
using Weights = QVarLengthArray<char32_t, 8>;

void appendWeights(char32_t c, Weights &weights)
{
    if (isWindows1251Character(c)) {
        weights.append(windows1251Weight(c));
        return;
    }
    const QList<uint> parts = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_D).toUcs4();
    for (const uint part : parts) {
        if (!isCombiningMark(part))
            weights.append(windows1251Weight(QChar::toCaseFolded(part)));
    }
}

// The sort weights of a UTF-8 text, one character at a time.
class Utf8Weights {
public:
    explicit Utf8Weights(QByteArrayView text, qsizetype from = 0)
        : m_text(text)
        , m_at(from)
    {
    }

    // The next weight, or none at the end of the text. A Windows-1251 character, nearly every
    // character of a word table, goes by without the buffer.
    std::optional<char32_t> next()
    {
        if (m_taken < m_weights.size())
            return m_weights[m_taken++];
        while (m_at < m_text.size()) {
            const char32_t c = nextCodePoint(m_text, m_at);
            if (isWindows1251Character(c))
                return windows1251Weight(c);
            m_weights.clear();
            m_taken = 0;
            appendWeights(c, m_weights);
            if (!m_weights.isEmpty())
                return m_weights[m_taken++];
        }
        return std::nullopt;
    }

private:
    QByteArrayView m_text;
    qsizetype m_at = 0;
    Weights m_weights;
    qsizetype m_taken = 0;
};

QVarLengthArray<char32_t, 64> weightsOf(QStringView text)
{
    QVarLengthArray<char32_t, 64> all;
    Weights one;
    for (const uint c : text.toUcs4()) {
        one.clear();
        appendWeights(c, one);
        all.append(one.constData(), one.size());
    }
    return all;
}

} // namespace

bool isCombiningMark(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
        || category == QChar::Mark_Enclosing;
}

// Windows-1251's upper half, above ASCII and outside А..я, as its converter decodes it.
bool isWindows1251Character(char32_t c)
{
    if (c < 0x80 || (c >= 0x0410 && c <= 0x044F))
        return true;
    static const std::vector<char32_t> upperHalf = [] {
        QByteArray bytes;
        for (int byte = 0x80; byte <= 0xFF; ++byte)
            bytes.append(char(byte));
        QStringDecoder windows1251("windows-1251");
        const QList<uint> codes = QString(windows1251.decode(bytes)).toUcs4();
        std::vector<char32_t> sorted(codes.begin(), codes.end());
        std::sort(sorted.begin(), sorted.end());
        return sorted;
    }();
    return std::binary_search(upperHalf.begin(), upperHalf.end(), c);
}

int compareWords(QByteArrayView a, QByteArrayView b)
{
    // Equal bytes weigh equally: the comparison starts at the character where they part. A byte
    // that is no UTF-8 continuation byte, in both texts, begins a character there however the
    // text before it reads.
    qsizetype from = 0;
    const qsizetype shorter = std::min(a.size(), b.size());
    while (from < shorter && a[from] == b[from])
        ++from;
    const auto continues = [](QByteArrayView text, qsizetype at) {
        return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
    };
    while (from > 0 && (continues(a, from) || continues(b, from)))
        --from;
    Utf8Weights left(a, from);
    Utf8Weights right(b, from);
    for (;;) {
        const std::optional<char32_t> wa = left.next();
        const std::optional<char32_t> wb = right.next();
        if (!wa || !wb)
            return wa ? 1 : wb ? -1 : 0;
        if (*wa != *wb)
            return *wa < *wb ? -1 : 1;
    }
}

int collateWords(void *, int lengthA, const void *a, int lengthB, const void *b)
{
    return compareWords(QByteArrayView(static_cast<const char *>(a), lengthA),
                        QByteArrayView(static_cast<const char *>(b), lengthB));
}

bool startsWithWord(QStringView word, QStringView prefix)
{
    const auto whole = weightsOf(word);
    const auto start = weightsOf(prefix);
    return start.size() <= whole.size() && std::equal(start.begin(), start.end(), whole.begin());
}

struct WordSearch::State {
    QVarLengthArray<char32_t, 64> sought;
    // The weights of characters outside the kit's own, as appendWeights finds them.
    std::unordered_map<char32_t, Weights> others;
};

WordSearch::WordSearch(QStringView part)
    : m_state(std::make_unique<State>())
    , m_part(part.toString())
{
    m_state->sought = weightsOf(part);
    m_numberPart = std::all_of(m_state->sought.begin(), m_state->sought.end(), [](char32_t weight) {
        return weight == windows1251Weight(U'-')
            || (weight >= windows1251Weight(U'0') && weight <= windows1251Weight(U'9'));
    });
}

WordSearch::~WordSearch() = default;

WordSearch::WordSearch(const WordSearch &other)
    : m_state(std::make_unique<State>(*other.m_state))
    , m_part(other.m_part)
    , m_numberPart(other.m_numberPart)
{
}

bool WordSearch::foundIn(QByteArrayView text) const
{
    const auto &sought = m_state->sought;
    // The decoder drops a byte-order mark in front and mends bytes that are no UTF-8: such
    // text goes the way of every other text.
    if (text.startsWith("\xEF\xBB\xBF"))
        return containsWord(QString::fromUtf8(text), m_part);
    QVarLengthArray<char32_t, 512> whole;
    const auto *byte = reinterpret_cast<const unsigned char *>(text.data());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size;) {
        const unsigned char lead = byte[i];
        if (lead < 0x80) {
            whole.append(windows1251Weight(lead));
            ++i;
            continue;
        }
        const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : -1;
        if (extra < 0 || lead > 0xF4 || size - i <= extra)
            return containsWord(QString::fromUtf8(text), m_part);
        char32_t code = lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            if ((byte[i + k] & 0xC0) != 0x80)
                return containsWord(QString::fromUtf8(text), m_part);
            code = (code << 6) | (byte[i + k] & 0x3F);
        }
        const char32_t least = extra == 1 ? 0x80 : extra == 2 ? 0x800 : 0x10000;
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return containsWord(QString::fromUtf8(text), m_part);
        i += extra + 1;
        if (code >= 0x0410 && code <= 0x044F) {
            whole.append(windows1251Weight(code));
            continue;
        }
        auto known = m_state->others.find(code);
        if (known == m_state->others.end()) {
            Weights found;
            appendWeights(code, found);
            known = m_state->others.emplace(code, found).first;
        }
        whole.append(known->second.constData(), known->second.size());
    }
    return std::search(whole.begin(), whole.end(), sought.begin(), sought.end()) != whole.end();
}

bool containsWord(QStringView text, QStringView part)
{
    const auto whole = weightsOf(text);
    const auto sought = weightsOf(part);
    return std::search(whole.begin(), whole.end(), sought.begin(), sought.end()) != whole.end();
}

} // namespace vocab::store
