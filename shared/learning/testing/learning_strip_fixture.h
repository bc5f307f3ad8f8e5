// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A fixture for a strip's learning-mode tests: the strip's window opened with the mode on or off,
// in its own config and data homes, and the Leitner box its progress file holds for the word
// shown. Form is the strip's main window; it shows the word in Label1.

#include "shared/frame/main_window.h"
#include "shared/frame/testing/application.h"
#include "shared/frame/testing/config_home.h"
#include "shared/learning/progress_store.h"
#include "shared/settings/kit_settings.h"

#include <QCoreApplication>
#include <QLabel>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace vocab::learning::testing {

template <class Form>
class LearningStripFixture : public vocab::frame::testing::WithApplication, public ::testing::Test {
protected:
    void SetUp() override { vocab::frame::clearEndRequest(); }
    void TearDown() override { form.reset(); }

    void start(bool learning)
    {
        vocab::settings::setOn(vocab::settings::kLearningMode, learning);
        form = std::make_unique<Form>();
        form->FormCreate();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        QCoreApplication::sendPostedEvents();
    }
    QString progressFile() const { return data.path() + QStringLiteral("/vocab/progress.db"); }
    int boxOfShownWord() const { return ProgressStore(progressFile()).box(form->Label1->text()); }

    vocab::frame::testing::ConfigHome config;
    vocab::frame::testing::DataHome data;
    std::unique_ptr<Form> form;
};

} // namespace vocab::learning::testing
