#include "common/desktop/about_dialog.h"

#include <QLabel>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <zstd.h>

#include "base/application/gui_application.h"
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
    EXPECT_TRUE(service->toPlainText().contains(
        QRegularExpression("Compilation date: \\x{2066}\\d{4}-\\d{2}-\\d{2}\\x{2069}\\W+Compilation time: "
                           "\\x{2066}\\d{2}:\\d{2}:\\d{2}\\x{2069}")))
        << service->toPlainText().toStdString();
    ASSERT_TRUE(test::showAndWait(&dialog));
    test::saveScreenshot(&dialog, QString(TELVO_TEST_OUTPUT_DIR) + "/about_dialog", "about");
}

// A third-party entry is written left to right; when it wraps inside a right-to-left page, its next
// lines start where its first did, not at the page's right edge.
TEST(AboutDialogTest, AWrappedEntryKeepsItsLinesTogetherInEitherDirection)
{
    std::string error;
    ASSERT_TRUE(test::ensureWidgetApplication(&error)) << error;
    auto* application = base::GuiApplication::instance();
    for (const QString& language : { QString("en"), QString("he") })
    {
        application->setLocale(language);
        ASSERT_EQ(QGuiApplication::layoutDirection() == Qt::RightToLeft, language == "he");
        AboutDialog dialog("Telvo Host");
        ASSERT_TRUE(test::showAndWait(&dialog));
        QTextDocument* document = dialog.findChild<QTextBrowser*>("text_edit")->document();
        int wrapped = 0;
        for (const QString& entry :
             { QString("asio: Copyright (c) Christopher M. Kohlhoff; Boost Software License 1.0"),
               QString("libvpx: Copyright (c) the WebM project authors; BSD 3-Clause license"),
               QString("libyuv: Copyright (c) the LibYuv project authors; BSD 3-Clause license") })
        {
            const QTextCursor found = document->find(entry);
            ASSERT_FALSE(found.isNull()) << language.toStdString() << ": " << entry.toStdString();
            const QTextBlock block = found.block();
            const int start = found.selectionStart() - block.position();
            const int end = found.selectionEnd() - block.position();
            QList<qreal> starts;
            for (int i = 0; i < block.layout()->lineCount(); ++i)
            {
                const QTextLine line = block.layout()->lineAt(i);
                if (line.textStart() < end && line.textStart() + line.textLength() > start)
                    starts.append(line.naturalTextRect().left());
            }
            if (starts.size() > 1)
                ++wrapped;
            for (qreal left : starts)
                EXPECT_NEAR(left, starts.first(), 1.0)
                    << language.toStdString() << ": a line of \"" << entry.toStdString() << "\" starts at "
                    << left << ", its first at " << starts.first();
        }
        EXPECT_GT(wrapped, 0) << language.toStdString() << ": no entry wraps, nothing was checked";
    }
    application->setLocale("en");
}

} // namespace
} // namespace common
