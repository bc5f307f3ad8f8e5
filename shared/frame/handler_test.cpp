// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/frame/handler.h"

#include "shared/core/failure.h"
#include "shared/frame/message_box.h"
#include "shared/frame/testing/application.h"
#include "shared/frame/testing/box_answerer.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using vocab::frame::testing::BoxAnswerer;

struct FullStopCase {
    const char *message;
    const char *shown;
};

class FullStopTest : public testing::TestWithParam<FullStopCase> {};

TEST_P(FullStopTest, AddsAStopOnlyAfterACharacterSortingAfterIt)
{
    EXPECT_EQ(vocab::frame::withFullStop(QString::fromUtf8(GetParam().message)), QString::fromUtf8(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(
    Table, FullStopTest,
    testing::Values(FullStopCase{"Cannot open file read.me", "Cannot open file read.me."},
                    FullStopCase{"Done.", "Done."}, FullStopCase{"Why?", "Why?."}, FullStopCase{"Wow!", "Wow!"},
                    FullStopCase{"'7 ' is not a valid integer value", "'7 ' is not a valid integer value."},
                    FullStopCase{"x'", "x'"}, FullStopCase{"list,", "list,"}, FullStopCase{"a-", "a-"},
                    FullStopCase{"path/", "path/."}, FullStopCase{"5", "5."}, FullStopCase{"end ", "end "},
                    FullStopCase{"Ошибка", "Ошибка."}, FullStopCase{"", ""}));

class HandlerTest : public testing::Test {
protected:
    void SetUp() override { vocab::frame::testing::ensureApplication(); }
};

TEST_F(HandlerTest, AFailureEndsTheHandlerAndShowsTheErrorBox)
{
    BoxAnswerer user;
    QStringList steps;
    const bool ran = vocab::frame::runGuarded([&] {
        steps << "before";
        throw vocab::Failure("Table1: Cannot perform this operation on a closed dataset");
        steps << "after";
    });
    EXPECT_FALSE(ran);
    EXPECT_EQ(steps, QStringList{"before"});
    ASSERT_EQ(user.seen().size(), 1);
    const auto &box = user.seen().front();
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.caption, vocab::frame::programTitle());
    EXPECT_EQ(box.text, "Table1: Cannot perform this operation on a closed dataset.");
    EXPECT_EQ(box.buttons, QStringList{"OK"});
}

TEST_F(HandlerTest, AnyStandardExceptionIsShownToo)
{
    BoxAnswerer user;
    EXPECT_FALSE(vocab::frame::runGuarded([] { throw std::runtime_error("disk full"); }));
    EXPECT_EQ(user.texts(), QStringList{"disk full."});
}

TEST_F(HandlerTest, AHandlerThatRunsToItsEndReportsSoAndShowsNothing)
{
    BoxAnswerer user;
    int runs = 0;
    EXPECT_TRUE(vocab::frame::runGuarded([&runs] { ++runs; }));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(user.texts(), QStringList());
}

TEST_F(HandlerTest, TheGuardedCallableRunsTheHandlerEachTime)
{
    BoxAnswerer user;
    int runs = 0;
    auto handler = vocab::frame::guarded([&runs] {
        if (++runs == 2)
            throw vocab::Failure("second");
    });
    handler();
    handler();
    handler();
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(user.texts(), QStringList{"second."});
}

} // namespace
