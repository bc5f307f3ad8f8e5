// The kit's order of words, apart from SQLite's glue so that the loadable extension that other
// SQLite tools use is built from this very code.

#include "shared/store/collation.h"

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

// Sort weight of one character: lower case folded, ё between е and ж.
char32_t weight(char32_t c)
{
    if (c >= U'A' && c <= U'Z')
        c += 0x20;
    else if (c >= 0x0410 && c <= 0x042F) // А..Я
        c += 0x20;
    else if (c >= 0x0400 && c <= 0x040F) // Ѐ..Џ, Ё among them
        c += 0x50;
    if (c == 0x0451) // ё
        return 0x0435 * 2 + 1;
    return c * 2;
}

} // namespace

int compareWords(QByteArrayView a, QByteArrayView b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        const char32_t wa = weight(nextCodePoint(a, i));
        const char32_t wb = weight(nextCodePoint(b, j));
        if (wa != wb)
            return wa < wb ? -1 : 1;
    }
    if (i < a.size())
        return 1;
    return j < b.size() ? -1 : 0;
}

int collateWords(void *, int lengthA, const void *a, int lengthB, const void *b)
{
    return compareWords(QByteArrayView(static_cast<const char *>(a), lengthA),
                        QByteArrayView(static_cast<const char *>(b), lengthB));
}

namespace {

// TEXT from AT on begins with PART, character by character in sort weights. Characters outside
// the Basic Multilingual Plane compare as their UTF-16 halves, which weight() leaves alone.
bool matchesAt(QStringView text, qsizetype at, QStringView part)
{
    for (qsizetype i = 0; i < part.size(); ++i) {
        if (weight(text[at + i].unicode()) != weight(part[i].unicode()))
            return false;
    }
    return true;
}

} // namespace

bool startsWithWord(QStringView word, QStringView prefix)
{
    return prefix.size() <= word.size() && matchesAt(word, 0, prefix);
}

bool containsWord(QStringView text, QStringView part)
{
    for (qsizetype at = 0; at + part.size() <= text.size(); ++at) {
        if (matchesAt(text, at, part))
            return true;
    }
    return false;
}

} // namespace vocab::store
