// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/frame/memo.h"

#include "shared/frame/testing/application.h"

#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

namespace {

class MemoTest : public testing::Test {
protected:
    void SetUp() override { vocab::frame::testing::ensureApplication(); }
};

TEST_F(MemoTest, KeepsItsTextExactlyAndShowsEachLineApart)
{
    vocab::frame::Memo memo;
    memo.setText("vocbase\r\nsecond\r\n");
    EXPECT_EQ(memo.text(), "vocbase\r\nsecond\r\n");
    EXPECT_EQ(memo.toPlainText(), "vocbase\nsecond\n");
    EXPECT_EQ(memo.document()->findBlockByNumber(1).text(), "second");
}

TEST_F(MemoTest, TypedTextComesBackWithCrLfLineEnds)
{
    vocab::frame::Memo memo;
    memo.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&memo));
    QTest::keyClicks(&memo, "ab");
    QTest::keyClick(&memo, Qt::Key_Return);
    QTest::keyClicks(&memo, "c");
    EXPECT_EQ(memo.text(), "ab\r\nc");
}

} // namespace
