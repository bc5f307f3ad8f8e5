// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/core/memo_text.h"

#include "shared/core/failure.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class MemoTextTest : public testing::Test {
protected:
    QString write(const QByteArray &content)
    {
        QString path = m_dir.filePath("read.me");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    void expectCannotOpen(const QString &fileName)
    {
        try {
            vocab::loadMemoText(fileName);
            FAIL() << "loaded " << fileName.toStdString();
        } catch (const vocab::Failure &failure) {
            EXPECT_EQ(failure.message(), "Cannot open file " + fileName);
        }
    }

    QTemporaryDir m_dir;
};

struct Case {
    QByteArray content;
    QString text;
};

class MemoTextCaseTest : public MemoTextTest, public testing::WithParamInterface<Case> {};

TEST_P(MemoTextCaseTest, ReadsAsAMemoDoes)
{
    EXPECT_EQ(vocab::loadMemoText(write(GetParam().content)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MemoTextCaseTest,
    testing::Values(Case{"", ""}, Case{"a\r\nb\r\n", "a\r\nb\r\n"}, Case{"a\nb\n", "a\r\nb\r\n"},
                    Case{"a\rb", "a\r\nb"}, Case{"a\r\r\nb\n\n", "a\r\n\r\nb\r\n\r\n"}, Case{"\n\r", "\r\n\r\n"},
                    Case{QByteArray("vocbase\0tail\nmore", 17), "vocbase"}, Case{QByteArray("\0text", 5), ""},
                    // A UTF-8 byte-order mark is three Windows-1251 characters like any others.
                    Case{"\xEF\xBB\xBFvocbase", QString::fromUtf8("\xD0\xBF\xC2\xBB\xD1\x97vocbase")},
                    Case{"\xCF\xF0\xE8\xE2\xE5\xF2 \xB8\xA8\xA0", QString::fromUtf8("Привет ёЁ\xC2\xA0")}));

TEST_F(MemoTextTest, ReadsARelativeNameFromTheCurrentDirectory)
{
    write("here");
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
    const QString text = vocab::loadMemoText("read.me");
    QDir::setCurrent(previous);
    EXPECT_EQ(text, "here");
}

TEST_F(MemoTextTest, RefusesAMissingFileOrADirectory)
{
    expectCannotOpen(m_dir.filePath("alias.dat"));
    expectCannotOpen(m_dir.path());
}

TEST_F(MemoTextTest, RefusesAFileUnreadableByItsMode)
{
    const QString path = write("secret");
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    if (QFile(path).open(QIODevice::ReadOnly))
        GTEST_SKIP() << "running with rights that read any file";
    expectCannotOpen(path);
}

// A second process holds a write lock on the file, as a program writing it would.
class WriteLockHolder {
public:
    explicit WriteLockHolder(const QString &path)
    {
        int ready[2];
        if (pipe(ready) != 0 || pipe(m_release) != 0)
            return;
        m_child = fork();
        if (m_child == 0) {
            close(ready[0]);
            close(m_release[1]);
            const int fd = open(path.toLocal8Bit().constData(), O_RDWR);
            struct flock lock = {};
            lock.l_type = F_WRLCK;
            lock.l_whence = SEEK_SET;
            const char answer = fd >= 0 && fcntl(fd, F_SETLK, &lock) == 0 ? '1' : '0';
            (void)!write(ready[1], &answer, 1);
            char done;
            (void)!read(m_release[0], &done, 1); // until the parent closes its end
            _exit(0);
        }
        close(ready[1]);
        close(m_release[0]);
        char answer = '0';
        m_locked = read(ready[0], &answer, 1) == 1 && answer == '1';
        close(ready[0]);
    }

    ~WriteLockHolder()
    {
        if (m_child <= 0)
            return;
        close(m_release[1]);
        waitpid(m_child, nullptr, 0);
    }

    bool locked() const { return m_locked; }

private:
    int m_release[2] = {-1, -1};
    pid_t m_child = -1;
    bool m_locked = false;
};

TEST_F(MemoTextTest, RefusesAFileAnotherProcessWrites)
{
    const QString path = write("vocbase");
    {
        WriteLockHolder writer(path);
        ASSERT_TRUE(writer.locked());
        expectCannotOpen(path);
    }
    EXPECT_EQ(vocab::loadMemoText(path), "vocbase");
}

} // namespace
