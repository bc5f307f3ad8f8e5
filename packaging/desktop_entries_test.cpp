// The programs' desktop entries pass the freedesktop.org validator.

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

namespace {

class DesktopEntry : public testing::TestWithParam<const char *> {};

TEST_P(DesktopEntry, PassesDesktopFileValidate)
{
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        GTEST_SKIP() << "desktop-file-validate is not installed (package desktop-file-utils)";
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    const QString entry = QStringLiteral(VOCAB_PACKAGING_SOURCE_DIR "/desktop/%1.desktop").arg(QLatin1String(GetParam()));
    process.start(validator, {entry});
    ASSERT_TRUE(process.waitForFinished());
    const QByteArray report = process.readAll();
    EXPECT_EQ(process.exitCode(), 0) << report.toStdString();
    EXPECT_EQ(report, QByteArray()) << "the validator warns";
}

INSTANTIATE_TEST_SUITE_P(Programs, DesktopEntry, testing::Values("vocedit", "vocstrip", "vocblink"));

} // namespace
