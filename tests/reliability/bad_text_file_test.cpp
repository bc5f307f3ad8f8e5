// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Damaged, foreign and locked text files: the locator file "alias.dat" as the start-up binding
// reads it, and "read.me" as the help window loads it. Each case gives the text or a clear
// message in the error box, never a crash or a hang, and a failed load leaves every table and
// text box as it was.

#include "tests/reliability/file_lock_holder.h"
#include "tests/reliability/file_maker.h"

#include "shared/frame/binding.h"
#include "shared/frame/handler.h"
#include "shared/frame/help_window.h"
#include "shared/frame/memo.h"
#include "shared/frame/testing/application.h"
#include "shared/frame/testing/box_answerer.h"
#include "shared/frame/testing/program_directory.h"
#include "shared/store/table.h"
#include "shared/store/testing/word_base.h"
#include "shared/test_support/files.h"
#include "shared/test_support/qt_print.h"

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include <sys/stat.h>

namespace vocab::reliability {
namespace {

using vocab::frame::kMemoCapacity;

// What a user sees of a load: the error boxes, the text box's text and (for the locator file)
// the database name every table got.
struct Outcome {
    QStringList boxes;
    QString text;
    QString databaseName;
};

// The start-up binding of a flash strip (its word and option tables), through the handler
// wrapper as the start-up runs it.
Outcome bindFromLocatorFile()
{
    vocab::frame::Memo memo;
    vocab::store::Table word(QStringLiteral("Table1"));
    vocab::store::Table option(QStringLiteral("Table2"));
    // As the window was designed.
    word.setDatabaseName(QStringLiteral("vocbase"));
    word.setTableName(QStringLiteral("enru.DB"));
    option.setDatabaseName(QStringLiteral("vocbase"));
    option.setTableName(QStringLiteral("blum.db"));
    const vocab::frame::testing::BoxAnswerer user;
    vocab::frame::runGuarded([&] {
        vocab::frame::bindTables(memo, QStringLiteral("alias.dat"),
                                 {{&word, QStringLiteral("enru.db")}, {&option, QStringLiteral("blum.db")}});
    });
    EXPECT_EQ(word.databaseName(), option.databaseName());
    return {user.texts(), memo.text(), word.databaseName()};
}

// The help window's creation, through the handler wrapper.
Outcome createHelpWindow()
{
    vocab::frame::TForm2 form;
    const vocab::frame::testing::BoxAnswerer user;
    vocab::frame::runGuarded([&form] { form.FormCreate(); });
    return {user.texts(), form.Memo1->text(), {}};
}

// The two text files of the kit, each with the way a program reads it.
struct TextFile {
    const char *name;
    std::function<Outcome()> load;
    bool namesTheDatabase;
};

const TextFile kLocatorFile{"alias.dat", bindFromLocatorFile, true};
const TextFile kHelpFile{"read.me", createHelpWindow, false};

// The name of a test of FILE with CASENAME: "aliasdat_Empty".
template <class Case>
std::string caseName(const testing::TestParamInfo<std::tuple<TextFile, Case>> &info)
{
    return QString::fromLatin1(std::get<0>(info.param).name).remove('.').toStdString() + "_"
        + std::get<1>(info.param).name;
}

// A fresh current directory for each case, where the programs look for both files.
class TextFileFolder : public testing::Test {
protected:
    void SetUp() override { vocab::frame::testing::ensureApplication(); }

    // A failed load: one error box with MESSAGE and a full stop, the text box empty and every
    // table still with its design settings.
    static void expectRefused(const TextFile &file, const Outcome &outcome, const QString &message)
    {
        EXPECT_EQ(outcome.boxes, QStringList{message + '.'});
        EXPECT_EQ(outcome.text, QString());
        if (file.namesTheDatabase) {
            EXPECT_EQ(outcome.databaseName, QStringLiteral("vocbase"));
        }
    }

private:
    vocab::frame::testing::ProgramDirectory m_work;
};

// ---- contents ----

struct ContentCase {
    const char *name;
    FileMaker make;
    QString message;      // %1: the file name; empty when the file loads
    QString text;         // what the text box holds after a load
    QString databaseName; // what the locator file's text names
};

class BadTextFile : public TextFileFolder, public testing::WithParamInterface<std::tuple<TextFile, ContentCase>> {};

TEST_P(BadTextFile, LoadsOrGivesAClearMessage)
{
    const auto &[file, c] = GetParam();
    c.make(QString::fromLatin1(file.name));
    const Outcome outcome = file.load();
    if (!c.message.isEmpty()) {
        expectRefused(file, outcome, QString(c.message).replace("%1", QString::fromLatin1(file.name)));
        return;
    }
    EXPECT_EQ(outcome.boxes, QStringList());
    EXPECT_EQ(outcome.text, c.text);
    if (file.namesTheDatabase) {
        EXPECT_EQ(outcome.databaseName, c.databaseName);
    }
}

QByteArray allByteValues(int first)
{
    QByteArray bytes;
    for (int value = first; value < first + 256; ++value)
        bytes += static_cast<char>(value & 0xFF);
    return bytes;
}

// The bytes from FIRST (below 0x80) to 255 read as Windows-1251, line ends turned into CR LF.
// 0x98 has no letter in the code page: it reads as the control character U+0098, as on Windows.
QString windows1251From(char16_t first)
{
    QString text;
    for (char16_t c = first; c < 0x80; ++c)
        text += c == u'\n' || c == u'\r' ? QStringLiteral("\r\n") : QString(QChar(c));
    text += QString::fromUtf16(u"ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏђ‘’“”•–—\u0098™љ›њќћџ\u00A0ЎўЈ¤Ґ¦§Ё©Є«¬\u00AD®Ї°±Ііґµ¶·ё№є»јЅѕї");
    for (char16_t c = u'А'; c <= u'я'; ++c)
        text += QChar(c);
    return text;
}

QString fromUtf8(const char *text)
{
    return QString::fromUtf8(text);
}

const QString kCannotOpen = QStringLiteral("Cannot open file %1");
const QString kTooLong = QStringLiteral("Text exceeds memo capacity");

INSTANTIATE_TEST_SUITE_P(
    Contents, BadTextFile,
    testing::Combine(
        testing::Values(kLocatorFile, kHelpFile),
        testing::Values(ContentCase{"Missing", nothing(), kCannotOpen, {}, {}},
                        // An empty locator file names the empty database name: the current directory.
                        ContentCase{"Empty", contentOf({}), {}, {}, {}},
                        ContentCase{"AtCapacity",
                                    contentOf("vocbase" + QByteArray(kMemoCapacity - 7, ' ')),
                                    {},
                                    "vocbase" + QString(kMemoCapacity - 7, u' '),
                                    "vocbase"},
                        ContentCase{"BeyondCapacity", contentOf(QByteArray(kMemoCapacity + 1, 'a')), kTooLong, {}, {}},
                        // Half as many bytes as the box takes, yet every LF becomes CR LF.
                        ContentCase{"BeyondCapacityByLineEnds",
                                    contentOf("vocbase" + QByteArray(kMemoCapacity / 2, '\n')),
                                    kTooLong,
                                    {},
                                    {}},
                        // Sixteen times the capacity, all after a zero byte, which ends the text.
                        ContentCase{"HugeAfterAZeroByte",
                                    contentOf(QByteArray("vocbase\r\n\0", 10) + QByteArray(16 * kMemoCapacity, 'x')),
                                    {},
                                    "vocbase\r\n",
                                    "vocbase"},
                        // What is not a regular file is never read: a device may have no end, and a named
                        // pipe nobody writes would keep the open waiting.
                        ContentCase{"EndlessZeros", linkTo("/dev/zero"), kCannotOpen, {}, {}},
                        ContentCase{"NamedPipe", namedPipe(), kCannotOpen, {}, {}},
                        ContentCase{"Directory", folder(), kCannotOpen, {}, {}},
                        ContentCase{"ZeroBytesOnly", contentOf(QByteArray(4096, '\0')), {}, {}, {}},
                        ContentCase{"AllByteValuesZeroFirst", contentOf(allByteValues(0)), {}, {}, {}},
                        ContentCase{"AllByteValuesZeroLast",
                                    contentOf(allByteValues(1) + allByteValues(1)),
                                    {},
                                    windows1251From(0x01),
                                    windows1251From(0x21)},
                        // A JPEG picture saved under the file's name: its text ends at the first zero byte.
                        ContentCase{"PictureBytes",
                                    contentOf(QByteArray("\xFF\xD8\xFF\xE0\0\x10JFIF\0", 11)),
                                    {},
                                    fromUtf8("яШяа"),
                                    fromUtf8("яШяа")},
                        // Saved as UTF-16 by an editor: the byte order mark and the first letter, then a zero.
                        ContentCase{"Utf16Text",
                                    contentOf(QByteArray("\xFF\xFEv\0o\0c\0", 8)),
                                    {},
                                    fromUtf8("яюv"),
                                    fromUtf8("яюv")})),
    caseName<ContentCase>);

// A named pipe that another program fills without end, here with "vocbase" lines: the load
// reads none of it. (Whether the writer's open met the load's depends on which came first, so
// the writer is ended here.)
class EndlessTextFile : public TextFileFolder, public testing::WithParamInterface<TextFile> {};

TEST_P(EndlessTextFile, IsRefusedUnread)
{
    const TextFile &file = GetParam();
    ASSERT_EQ(mkfifo(file.name, 0600), 0);
    QProcess writer;
    writer.start(QStringLiteral("/bin/sh"),
                 {QStringLiteral("-c"), QStringLiteral("exec yes vocbase > \"$0\""), QString::fromLatin1(file.name)});
    ASSERT_TRUE(writer.waitForStarted());
    expectRefused(file, file.load(), kCannotOpen.arg(QString::fromLatin1(file.name)));
    writer.kill();
    writer.waitForFinished();
    EXPECT_EQ(writer.state(), QProcess::NotRunning);
}

INSTANTIATE_TEST_SUITE_P(Pipes, EndlessTextFile, testing::Values(kLocatorFile, kHelpFile),
                         [](const testing::TestParamInfo<TextFile> &info) {
                             return QString::fromLatin1(info.param.name).remove('.').toStdString();
                         });

// ---- locks ----

struct LockCase {
    const char *name;
    FileLockHolder::Kind kind;
    bool shutsOut; // a writer's lock keeps the programs from reading
};

class LockedTextFile : public TextFileFolder, public testing::WithParamInterface<std::tuple<TextFile, LockCase>> {};

TEST_P(LockedTextFile, CannotBeOpenedWhileAnotherProgramWritesIt)
{
    const auto &[file, c] = GetParam();
    const QString name = QString::fromLatin1(file.name);
    test_support::writeFile(name, "vocbase\n");
    {
        const FileLockHolder other(name, c.kind);
        ASSERT_TRUE(other.held()) << other.answer().toStdString();
        const Outcome outcome = file.load();
        if (c.shutsOut) {
            expectRefused(file, outcome, "Cannot open file " + name);
        } else {
            EXPECT_EQ(outcome.text, "vocbase\r\n");
        }
    }
    // Once the other program has let go, the file reads as usual.
    const Outcome later = file.load();
    EXPECT_EQ(later.boxes, QStringList());
    EXPECT_EQ(later.text, "vocbase\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Locks, LockedTextFile,
    testing::Combine(testing::Values(kLocatorFile, kHelpFile),
                     testing::Values(LockCase{"OfdWriteLock", FileLockHolder::Kind::OfdWrite, true},
                                     LockCase{"PosixWriteLock", FileLockHolder::Kind::PosixWrite, true},
                                     LockCase{"ReadLock", FileLockHolder::Kind::OfdRead, false})),
    caseName<LockCase>);

// ---- the empty database name ----

// Of the whole test program, only this test opens a table under the empty name: the session
// connects a name once, to the directory that is current then.
TEST_F(TextFileFolder, AnEmptyLocatorFileOpensTheWordTableOfTheCurrentDirectory)
{
    const vocab::store::testing::WordBase base(vocab::store::testing::WordBase::numbered(3));
    ASSERT_TRUE(QDir::setCurrent(base.directory()));
    test_support::writeFile(QStringLiteral("alias.dat"), "\r\n");
    vocab::frame::Memo memo;
    vocab::store::Table word(QStringLiteral("Table1"));
    vocab::frame::bindTables(memo, QStringLiteral("alias.dat"), {{&word, QStringLiteral("enru.db")}});
    ASSERT_EQ(word.databaseName(), QString());
    word.open();
    EXPECT_EQ(word.recordCount(), 3);
    word.close();
}

} // namespace
} // namespace vocab::reliability
