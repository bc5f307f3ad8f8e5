// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/frame/help_window.h"

#include "shared/frame/handler.h"
#include "shared/frame/testing/application.h"
#include "shared/frame/testing/box_answerer.h"
#include "shared/frame/testing/program_directory.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace {

using vocab::frame::TForm2;
using vocab::frame::testing::BoxAnswerer;

// Each case runs in a fresh current directory, where read.me lives.
class HelpWindowTest : public testing::Test {
protected:
    void SetUp() override { vocab::frame::testing::ensureApplication(); }

    void writeReadMe(const QByteArray &content) { m_program.writeFile("read.me", content); }

    // The creation as the start-up runs it: through the handler wrapper.
    QStringList create(TForm2 &form)
    {
        BoxAnswerer user;
        vocab::frame::runGuarded([&form] { form.FormCreate(); });
        return user.texts();
    }

    static int helpWindowCount()
    {
        int count = 0;
        for (QWidget *window : QApplication::topLevelWidgets())
            count += qobject_cast<TForm2 *>(window) != nullptr;
        return count;
    }

    vocab::frame::testing::ProgramDirectory m_program;
};

TEST_F(HelpWindowTest, IsBuiltHiddenToItsDesign)
{
    TForm2 form;
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.windowTitle(), "Help & About");
    EXPECT_EQ(form.pos(), QPoint(192, 114));
    EXPECT_EQ(form.size(), QSize(536, 341));
    EXPECT_EQ(form.OpenDialog1FileName, "read.me");
    EXPECT_FALSE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(form.font().pixelSize(), 11);
    EXPECT_EQ(TForm2(QPoint(213, 153)).pos(), QPoint(213, 153));
}

TEST_F(HelpWindowTest, ShowsTheTextReadOnlyAquaOnNavyWrappedWithAVerticalBarOnly)
{
    TForm2 form;
    const QPalette palette = form.Memo1->palette();
    EXPECT_EQ(palette.color(QPalette::Active, QPalette::Base), QColor(0, 0, 128));
    EXPECT_EQ(palette.color(QPalette::Inactive, QPalette::Base), QColor(0, 0, 128));
    EXPECT_EQ(palette.color(QPalette::Active, QPalette::Text), QColor(0, 255, 255));
    EXPECT_TRUE(form.Memo1->isReadOnly());
    EXPECT_EQ(form.Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(form.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(form.Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

TEST_F(HelpWindowTest, LoadsReadMeOnceAtCreation)
{
    writeReadMe("Vocabulary kit\nline two\rline three\r\n");
    TForm2 form;
    EXPECT_TRUE(form.Memo1->text().isEmpty());
    EXPECT_TRUE(create(form).isEmpty());
    EXPECT_EQ(form.Memo1->text(), "Vocabulary kit\r\nline two\r\nline three\r\n");
    EXPECT_EQ(form.Memo1->document()->blockCount(), 4);
    EXPECT_EQ(form.Memo1->document()->findBlockByNumber(1).text(), "line two");
    EXPECT_FALSE(form.isVisible());

    writeReadMe("changed on disk");
    form.showHelp();
    form.close();
    form.showHelp();
    EXPECT_EQ(form.Memo1->text(), "Vocabulary kit\r\nline two\r\nline three\r\n");
}

TEST_F(HelpWindowTest, TheUserCannotChangeTheText)
{
    writeReadMe("fixed");
    TForm2 form;
    create(form);
    form.showHelp();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClicks(form.Memo1, "typed");
    QTest::keyClick(form.Memo1, Qt::Key_Backspace);
    EXPECT_EQ(form.Memo1->text(), "fixed");
}

TEST_F(HelpWindowTest, LongLinesWrapAtWordsAndWrapAnewOnResize)
{
    writeReadMe(QByteArray("word ").repeated(200));
    TForm2 form;
    create(form);
    form.showHelp();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const auto lines = [&form] { return form.Memo1->document()->firstBlock().layout()->lineCount(); };
    const int designLines = lines();
    EXPECT_GT(designLines, 1);
    const QTextLine first = form.Memo1->document()->firstBlock().layout()->lineAt(0);
    EXPECT_EQ(form.Memo1->text().mid(first.textStart() + first.textLength() - 5, 5), "word ");
    form.resize(1000, 341);
    EXPECT_TRUE(QTest::qWaitFor([&] { return lines() < designLines; }));
}

TEST_F(HelpWindowTest, HelpCommandsShowOneWindowInFrontAndCloseHidesIt)
{
    writeReadMe("help");
    TForm2 form;
    create(form);
    form.showHelp();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(form.Memo1->geometry(), QRect(0, 0, 536, 341));
    form.showHelp();
    EXPECT_EQ(helpWindowCount(), 1);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(QApplication::activeWindow(), &form);
    EXPECT_FALSE(form.isModal());

    form.move(300, 200);
    EXPECT_TRUE(form.close());
    EXPECT_FALSE(form.isVisible());
    form.showHelp();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.pos(), QPoint(300, 200));
    EXPECT_EQ(helpWindowCount(), 1);
}

TEST_F(HelpWindowTest, AMissingReadMeGivesTheOpenMessageAndAnEmptyBox)
{
    TForm2 form;
    EXPECT_EQ(create(form), QStringList{"Cannot open file read.me."});
    form.showHelp();
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.Memo1->text().isEmpty());
}

TEST_F(HelpWindowTest, ATextPastTheCapacityLeavesTheBoxEmpty)
{
    writeReadMe(QByteArray(vocab::frame::kMemoCapacity + 1, 'a'));
    TForm2 form;
    EXPECT_EQ(create(form), QStringList{"Text exceeds memo capacity."});
    EXPECT_TRUE(form.Memo1->text().isEmpty());

    writeReadMe(QByteArray(vocab::frame::kMemoCapacity, 'a'));
    TForm2 full;
    EXPECT_TRUE(create(full).isEmpty());
    EXPECT_EQ(full.Memo1->text().size(), vocab::frame::kMemoCapacity);
}

} // namespace
