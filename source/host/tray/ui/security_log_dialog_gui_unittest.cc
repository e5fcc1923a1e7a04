#include "host/tray/ui/security_log_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include "base/application/gui_application.h"
#include "base/logging/log_capture_test_support.h"
#include "base/logging/security_log_message.h"
#include "base/strings/bidi_isolate.h"
#include "host/storage/user_settings.h"
#include "host/tray/ui/tray_desktop_gui_test_support.h"
#include "testing/core_application.h"
#include "testing/qt_gtest_printers.h"
#include "testing/widgets/widget_application.h"

namespace host {
namespace {

// Ten lines of one week, two of them errors, one of a kind the viewer does not know, and three it
// cannot read.
const char kWeek51[] = "\"2026-12-14T08:00:00.000Z\" CONNECT user alice from 10.0.0.2 \n"
                       "\"2026-12-14T08:00:01.250Z\" ERROR login failed for Admin \n"
                       "\"2026-12-14T08:01:00.000Z\" DISCONNECT user alice \n"
                       "\"2026-12-15T09:00:00.000Z\" WARNING certificate expires soon \n"
                       "\"2026-12-15T09:30:00.000Z\" INFO service started \n"
                       "\"2026-12-15T10:00:00.000Z\" ERROR login failed for bob \n"
                       "\"2026-12-16T11:00:00.000Z\" UNKNOWN something new \n"
                       "\"2026-12-16T11:00:01.000Z\" connect lower case is no event word \n"
                       "\"not a time\" INFO broken time \n"
                       "\n"
                       "\"2026-12-17T12:00:00.000Z\" CONNECT user carol \n"
                       "\"2026-12-17T12:00:01.000Z\" INFO something else \n"
                       "\"2026-12-17T12:00:02.000Z\" INFO and more \n"
                       "\"2026-12-17T12:00:03.000Z\" INFO the end \n";

class SecurityLogDialogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(ensureTrayDesktop(&error)) << error;
        ASSERT_TRUE(directory_.isValid() && settings_.isValid());
        base::setSecurityLogDirectoryForTesting(directory_.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_.path());
        write("2026-W50.log", "\"2026-12-07T08:00:00.000Z\" CONNECT old week \n");
        write("2026-W51.log", kWeek51);
    }

    void TearDown() override { base::setSecurityLogDirectoryForTesting(QString()); }

    void write(const QString& name, const QByteArray& content)
    {
        QFile file(QDir(directory_.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    template <typename T> static T* child(QWidget* dialog, const char* name)
    {
        T* widget = dialog->findChild<T*>(name);
        EXPECT_TRUE(widget) << name;
        return widget;
    }

    // The counts without the isolate that keeps them in order beside right-to-left text.
    static QString count(QWidget* dialog)
    {
        return child<QLabel>(dialog, "label_count")->text().remove(QChar(0x2066)).remove(QChar(0x2069));
    }

    QTemporaryDir directory_;
    QTemporaryDir settings_;
};

TEST_F(SecurityLogDialogTest, NewestWeekWithFiltersAndSearch)
{
    base::ScopedLogCapture log;
    SecurityLogDialog dialog;
    ASSERT_TRUE(test::showAndWait(&dialog));

    auto* files = child<QComboBox>(&dialog, "combo_file");
    ASSERT_EQ(files->count(), 2);
    // The week's name reads left to right in every layout.
    EXPECT_EQ(files->currentText(), base::leftToRight("2026-W51"));
    EXPECT_EQ(count(&dialog), "11 / 11");
    const QString warnings = QString::fromStdString(log.take());
    EXPECT_EQ(warnings.count("Unparseable security log line:"), 1);
    EXPECT_EQ(warnings.count("Invalid timestamp in security log line:"), 1);

    QAbstractItemModel* model = child<QTableView>(&dialog, "table")->model();
    // The kind is shown in the interface's words; the filter still goes by the stored kind.
    EXPECT_EQ(model->index(0, 1).data().toString(), "Connection");
    EXPECT_EQ(child<QCheckBox>(&dialog, "check_connect")->text(), "Connection");
    EXPECT_EQ(model->index(0, 0).data(Qt::ToolTipRole).toString(), "2026-12-14T08:00:00.000Z");
    EXPECT_EQ(model->index(1, 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
    keepScreenshot(&dialog, "security_log");

    struct Filter
    {
        const char* name;
        std::vector<const char*> unchecked;
        const char* search;
        const char* count;
    };
    const Filter filters[] = {
        { "errors hidden", { "check_error" }, "", "9 / 11" },
        { "unknown kinds stay",
          { "check_connect", "check_disconnect", "check_error", "check_warning", "check_info" },
          "",
          "1 / 11" },
        { "search ignores case", {}, "admin", "1 / 11" },
        { "search of spaces is empty", {}, "   ", "11 / 11" },
        { "search and kinds together", { "check_error" }, "login", "0 / 11" },
    };
    for (const Filter& filter : filters)
    {
        SCOPED_TRACE(filter.name);
        for (QCheckBox* check : dialog.findChildren<QCheckBox*>())
            check->setChecked(true);
        for (const char* name : filter.unchecked)
            child<QCheckBox>(&dialog, name)->setChecked(false);
        child<QLineEdit>(&dialog, "edit_search")->setText(filter.search);
        EXPECT_EQ(count(&dialog), filter.count);
    }

    for (QCheckBox* check : dialog.findChildren<QCheckBox*>())
        check->setChecked(true);
    child<QLineEdit>(&dialog, "edit_search")->clear();
    files->setCurrentIndex(1);
    EXPECT_EQ(count(&dialog), "1 / 1");
}

// The kinds read in the interface's language, also after a change of language, while the filter
// and the unknown kinds go by the stored words.
TEST_F(SecurityLogDialogTest, KindsAreShownInTheInterfaceLanguage)
{
    base::GuiApplication* application = base::GuiApplication::instance();
    ASSERT_TRUE(application);
    SecurityLogDialog dialog;
    ASSERT_TRUE(test::showAndWait(&dialog));
    application->setLocale("de");
    QCoreApplication::processEvents();
    QAbstractItemModel* model = child<QTableView>(&dialog, "table")->model();
    QStringList kinds;
    for (int row = 0; row < 8; ++row)
        kinds.append(model->index(row, 1).data().toString());
    application->setLocale("en");
    QCoreApplication::processEvents();
    EXPECT_EQ(kinds, QStringList({ "Verbindung", "Fehler", "Trennung", "Warnung", "Information", "Fehler",
                                   "UNKNOWN", "Verbindung" }));
    EXPECT_EQ(model->index(0, 1).data().toString(), "Connection");
    child<QCheckBox>(&dialog, "check_connect")->setChecked(false);
    EXPECT_EQ(count(&dialog), "9 / 11");
}

TEST_F(SecurityLogDialogTest, KindsAreKeptForTheNextOpeningAndRefreshReadsAgain)
{
    {
        SecurityLogDialog dialog;
        ASSERT_TRUE(test::showAndWait(&dialog));
        child<QCheckBox>(&dialog, "check_info")->setChecked(false);
        dialog.reject();
    }
    SecurityLogDialog dialog;
    ASSERT_TRUE(test::showAndWait(&dialog));
    EXPECT_FALSE(child<QCheckBox>(&dialog, "check_info")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(&dialog, "check_error")->isChecked());
    EXPECT_EQ(count(&dialog), "7 / 11");

    write("2026-W52.log", "\"2026-12-21T08:00:00.000Z\" ERROR a new week \n");
    child<QToolButton>(&dialog, "button_refresh")->click();
    EXPECT_EQ(child<QComboBox>(&dialog, "combo_file")->currentText(), base::leftToRight("2026-W51"));
    EXPECT_EQ(child<QComboBox>(&dialog, "combo_file")->count(), 3);

    // A broken state is not taken.
    UserSettings().setSecurityLogDialogState("\x01\x02");
    SecurityLogDialog fresh;
    EXPECT_TRUE(child<QCheckBox>(&fresh, "check_info")->isChecked());
}

} // namespace
} // namespace host
