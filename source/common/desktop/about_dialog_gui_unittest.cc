#include "common/desktop/about_dialog.h"

#include <QLabel>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <zstd.h>

#include "base/strings/bidi_isolate.h"
#include "testing/qt_gtest_printers.h"
#include "testing/widgets/widget_application.h"

namespace common {
namespace {

TEST(AboutDialogTest, VersionsComeFromTheLibrariesThemselves)
{
    std::string error;
    ASSERT_TRUE(test::ensureWidgetApplication(&error)) << error;

    const QStringList versions = AboutDialog::libraryVersions();
    QStringList names;
    for (const QString& entry : versions)
        names.append(entry.section(':', 0, 0));
    EXPECT_EQ(names, QStringList({ "asio", "curl", "enet", "libvpx", "libyuv", "openssl", "opus", "protobuf",
                                   "qt", "sqlite", "zstd" }));
    EXPECT_TRUE(versions.contains(QString("sqlite: %1").arg(sqlite3_libversion())));
    EXPECT_TRUE(versions.contains(QString("zstd: %1").arg(ZSTD_versionString())));
    EXPECT_TRUE(versions.contains(QString("qt: %1").arg(qVersion())));
    for (const QString& entry : versions)
        EXPECT_FALSE(entry.section(": ", 1).trimmed().isEmpty()) << entry.toStdString();

    AboutDialog dialog("Telvo Host");
    EXPECT_EQ(dialog.findChild<QLabel*>("label_name")->text(), "Telvo Host");
    EXPECT_EQ(
        dialog.findChild<QLabel*>("label_version")->text(),
        QString("Version: %1 (%2)")
            .arg(base::leftToRight("3.0.36.8371"), base::leftToRight(QSysInfo::buildCpuArchitecture())));
    auto* service = dialog.findChild<QTextBrowser*>("text_service");
    EXPECT_FALSE(service->openLinks()) << "the page opens its links through the desktop, never itself";
    EXPECT_TRUE(service->toPlainText().contains(QString("sqlite: %1").arg(sqlite3_libversion())));
    // The sources' date in ISO form, never the compiler's clock: the same sources build the same program;
    // a left-to-right run, as all data on the page.
    EXPECT_TRUE(service->toPlainText().contains(QRegularExpression(
        "Compilation date: \\x{2066}\\d{4}-\\d{2}-\\d{2}\\x{2069}\\W+Compilation time: "
        "\\x{2066}\\d{2}:\\d{2}:\\d{2}\\x{2069}")))
        << service->toPlainText().toStdString();
    ASSERT_TRUE(test::showAndWait(&dialog));
    test::saveScreenshot(&dialog, QString(TELVO_TEST_OUTPUT_DIR) + "/about_dialog", "about");
}

} // namespace
} // namespace common
