// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rolling copy the editor keeps when input mode begins.

#include "editor/testing/editor_rig.h"

#include "shared/store/backup.h"

#include <QDir>
#include <QPushButton>

#include <gtest/gtest.h>

namespace vocab::vocedit {
namespace {

using testing::EditorRig;
using testing::numberedWords;

TEST(DailyCopyTest, TheFirstInputModeOfADayCopiesTheBaseAndTheNextOnesDoNot)
{
    EditorRig rig(numberedWords(3));
    rig.start();
    const QDir folder(vocab::store::rollingBackupFolder());
    EXPECT_TRUE(folder.entryList(QDir::Files).isEmpty()) << "a copy before input mode";

    rig.click(rig.form().Button1);
    const QStringList copies = folder.entryList({QStringLiteral("*.db")}, QDir::Files);
    ASSERT_EQ(copies.size(), 1);

    rig.click(rig.form().Button2);
    rig.click(rig.form().Button1);
    EXPECT_EQ(folder.entryList({QStringLiteral("*.db")}, QDir::Files), copies);
}

} // namespace
} // namespace vocab::vocedit
