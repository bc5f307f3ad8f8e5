// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/collation.h"
#include "shared/store/testing/earlier_order.h"

#include <QByteArray>
#include <QStringDecoder>

#include <gtest/gtest.h>

#include <string>

using vocab::store::compareWords;
using vocab::store::containsWord;
using vocab::store::startsWithWord;
using vocab::store::testing::earlierWeight;

namespace {

int sign(int value)
{
    // Reduces a difference of any size to -1, 0 or 1, so that results can be tested for equality.
    return (value > 0) - (value < 0);
}

int compare(const char *a, const char *b)
{
    // The view ends at the first zero byte; the other bytes arrive unchanged, malformed UTF-8
    // included.
    return sign(compareWords(QByteArrayView(a), QByteArrayView(b)));
}

} // namespace

TEST(Collation, KeepsTheOrderOfEveryPairOfWindows1251Characters)
{
    QByteArray bytes;
    for (int byte = 1; byte <= 0xFF; ++byte)
        bytes.append(char(byte));
    QStringDecoder windows1251("windows-1251");
    const QString characters = windows1251.decode(bytes);
    // One character per byte from 1 to 255. Without this stop, an empty decoding would leave the
    // loops nothing to compare and the test would pass.
    ASSERT_EQ(characters.size(), 255);
    int differing = 0;
    for (const QChar a : characters) {
        for (const QChar b : characters) {
            const int expected = sign(earlierWeight(a.unicode()) - earlierWeight(b.unicode()));
            const int actual = sign(compareWords(QString(a).toUtf8(), QString(b).toUtf8()));
            // The count rises only on a mismatch, since && evaluates it last; the first ten pairs
            // are printed and the rest only counted.
            if (actual != expected && ++differing <= 10)
                ADD_FAILURE() << "U+" << std::hex << int(a.unicode()) << " against U+" << int(b.unicode());
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST(Collation, SortsLettersOutsideWindows1251WithTheirBaseLetter)
{
    const struct {
        const char *a;
        const char *b;
        // Expected sign: -1 when a sorts first, 0 when they weigh the same, 1 when b sorts first.
        int order;
    } cases[] = {
        {"Éclair", "Zulu", -1},
        {"Éclair", "eclair", 0},
        {"éclair", "ECLAIR", 0},
        {"e\u0301clair", "éclair", 0}, // decomposed as it was typed
        {"Ångström", "angstrom", 0},
        {"naïve", "nb", -1},
        {"crème", "cremf", -1},
        {"Ώρα", "ωρα", 0}, // Greek, case and accent folded
        {"Ӓ", "а", 0},     // Cyrillic outside Windows-1251
        {"Ѐж", "ёж", -1},  // an accented Е is an Е, and Ё stays apart
        {"ёж", "ежевика", 1},
        {"Ёж", "ёж", 0},
        {"Ґ", "ґ", -1}, // Windows-1251's own letters as they always sorted
        {"cat", "Cat", 0},
        {"", "\u0301", 0}, // a lone accent weighs nothing
        {"a", "", 1},
        {"Жёлудь", "Жук", -1}, // parting inside a character's bytes
        {"aé", "ae", 0},
        {"éa", "éb", -1},
        {"\xC3", "\xC3\xA9", -1}, // malformed bytes still have an order
    };
    for (const auto &c : cases) {
        EXPECT_EQ(compare(c.a, c.b), c.order) << c.a << " / " << c.b;
        // The swapped call must give the opposite sign, as SQLite requires of a collation.
        EXPECT_EQ(compare(c.b, c.a), -c.order) << c.b << " / " << c.a;
    }
}

// Guards the shortcut in compareWords, which skips equal leading bytes and then steps back to the
// start of a character. In Жёлудь and Жук the bytes part at offset 3, inside ё (D1 91) and у (D1
// 83), so weighing must begin at offset 2.
TEST(Collation, ACommonBeginningChangesNoOrder)
{
    // Besides whole letters, the list holds the two bytes of ё separately, an encoded surrogate
    // and a code above U+10FFFF, so that a beginning is also followed by stray and malformed
    // bytes.
    const char *words[] = {"",     "e",    "é", "E\u0301",      "ё",
                           "е",    "ж",    "Ж", "\u0301",       "z",
                           "\xD1", "\x91", "𝄞", "\xED\xA0\x80", "\xF7\xBF\xBF\xBF"};
    for (const char *start : {"", "ж", "é", "Ё", "e\u0301"}) {
        for (const char *a : words) {
            for (const char *b : words) {
                EXPECT_EQ(compare((std::string(start) + a).c_str(), (std::string(start) + b).c_str()), compare(a, b))
                    << start << " + " << a << " / " << b;
            }
        }
    }
}

TEST(Collation, FindsPrefixesAndPartsAsTheIndexesCompare)
{
    // Matching goes by weights, not by characters: ё (2155) is not found by е (2154), while BRULEE
    // is found in brûlée. A part with more weights than the text, as café! against cafe, matches
    // nowhere.
    const struct {
        const char *text;
        const char *part;
        bool starts;
        bool contains;
    } cases[] = {
        {"Éclair", "ec", true, true}, {"eclair", "ÉC", true, true},    {"crème brûlée", "BRULEE", false, true},
        {"ёж", "е", false, false},    {"Ежевика", "ёж", false, false}, {"Кот", "ко", true, true},
        {"𝄞 clef", "𝄞", true, true},  {"cafe", "café!", false, false},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const QString part = QString::fromUtf8(c.part);
        EXPECT_EQ(startsWithWord(text, part), c.starts) << c.text << " / " << c.part;
        EXPECT_EQ(containsWord(text, part), c.contains) << c.text << " / " << c.part;
    }
}
