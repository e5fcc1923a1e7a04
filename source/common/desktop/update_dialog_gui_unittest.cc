#include "common/desktop/update_dialog.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include "base/update/package_manager_stand_ins_test_support.h"
#include "base/update/update_checker.h"
#include "base/update/update_server_test_support.h"
#include "base/version_constants.h"
#include "testing/core_application.h"
#include "testing/qt_gtest_printers.h"
#include "testing/widgets/modal_answerer.h"
#include "testing/widgets/widget_application.h"

namespace common {
namespace {

using namespace std::chrono_literals;

const QVersionNumber kNext(3, 0, 37);

// The dialog against the local update service of the tests, as root (the installing side).
class UpdateDialogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(test::ensureWidgetApplication(&error)) << error;
        ASSERT_TRUE(server_.ready()) << server_.error();
        // The stand-ins leave only themselves on PATH: made once the X server runs.
        stand_ins_ = std::make_unique<base::update_test::PackageManagerStandIns>();
        ASSERT_TRUE(stand_ins_->ready()) << stand_ins_->error();
        ASSERT_TRUE(packages_.isValid());
    }

    std::unique_ptr<UpdateDialog> open(UpdateDialog::Action action = UpdateDialog::CHECK_AND_ASK)
    {
        auto dialog = std::make_unique<UpdateDialog>(server_.serverAddress(), server_.publicKey(), "stable",
                                                     "host", action);
        dialog->setPackageDirectory(packages_.filePath("updates"));
        dialog->show();
        return dialog;
    }

    template <typename T> static T* child(QWidget* dialog, const char* name)
    {
        return dialog->findChild<T*>(name);
    }

    static QString text(QWidget* dialog, const char* name) { return child<QLabel>(dialog, name)->text(); }

    // Until the check has ended: the available version no longer says that it is being fetched.
    static bool waitChecked(QWidget* dialog)
    {
        return test::processEventsUntil(
            [dialog]() { return text(dialog, "label_available") != "Receiving information..."; }, 60s);
    }

    base::update_test::TestUpdateServer server_;
    std::unique_ptr<base::update_test::PackageManagerStandIns> stand_ins_;
    QTemporaryDir packages_;
};

TEST_F(UpdateDialogTest, CheckOutcomes)
{
    // Nothing published: the check fails.
    {
        auto dialog = open();
        EXPECT_EQ(text(dialog.get(), "label_current"), "3.0.36");
        ASSERT_TRUE(waitChecked(dialog.get()));
        EXPECT_EQ(text(dialog.get(), "label_available"), "Unknown");
        EXPECT_EQ(text(dialog.get(), "label_title"), "The update check failed");
        EXPECT_EQ(text(dialog.get(), "label_error"), "Error retrieving update information.");
        EXPECT_TRUE(child<QLabel>(dialog.get(), "label_error")->isVisible());
        EXPECT_FALSE(child<QPushButton>(dialog.get(), "button_update")->isEnabled());
    }
    // Without a key to verify with, the dialog names the missing key.
    if (base::UpdateChecker::builtInPublicKeys().isEmpty())
    {
        UpdateDialog dialog(server_.serverAddress(), QByteArray(), "stable", "host",
                            UpdateDialog::CHECK_AND_ASK);
        dialog.show();
        ASSERT_TRUE(waitChecked(&dialog));
        EXPECT_EQ(text(&dialog, "label_title"), "The update check failed");
        EXPECT_TRUE(text(&dialog, "label_error").contains("public key"))
            << text(&dialog, "label_error").toStdString();
    }
    // The channel names the running version: no update.
    ASSERT_TRUE(server_.publishRules("stable", base::kCurrentVersion, base::kCurrentVersion));
    {
        auto dialog = open();
        ASSERT_TRUE(waitChecked(dialog.get()));
        EXPECT_EQ(text(dialog.get(), "label_available"), "3.0.36");
        EXPECT_EQ(child<QTextEdit>(dialog.get(), "edit_description")->toPlainText(), "No updates available.");
        EXPECT_EQ(text(dialog.get(), "label_url"), "...");
        EXPECT_FALSE(child<QPushButton>(dialog.get(), "button_update")->isEnabled());
        EXPECT_FALSE(child<QLabel>(dialog.get(), "label_error")->isVisible());
    }
}

// What the server writes is shown as text: a description with markup stays markup on screen, and
// an address with quotes and brackets cannot leave its link.
TEST_F(UpdateDialogTest, ServerTextIsShownAsPlainTextAndTheAddressEscaped)
{
    ASSERT_TRUE(server_.publishRules("stable", base::kCurrentVersion, kNext));
    const QString package_url = server_.publishRelease(kNext, "package");
    ASSERT_FALSE(package_url.isEmpty());
    QJsonObject manifest =
        QJsonDocument::fromJson(server_.releaseManifest(kNext, package_url, "package", "deb")).object();
    const QString description = "<b>bold</b> <img src='https://example.org/x.png'> & more";
    manifest["description"] = description;
    manifest["path"] = manifest["path"].toString() + "/a'b\"<c>";
    ASSERT_TRUE(server_.publishSigned("versions/3.0.37.json", QJsonDocument(manifest).toJson()));

    auto dialog = open();
    ASSERT_TRUE(waitChecked(dialog.get()));
    EXPECT_EQ(text(dialog.get(), "label_available"), "3.0.37");
    auto* edit = child<QTextEdit>(dialog.get(), "edit_description");
    EXPECT_EQ(edit->toPlainText(), description);
    EXPECT_FALSE(edit->toHtml().contains("<img")) << edit->toHtml().toStdString();
    EXPECT_TRUE(child<QPushButton>(dialog.get(), "button_update")->isEnabled());

    const QString link = text(dialog.get(), "label_url");
    EXPECT_TRUE(link.startsWith("<a href='")) << link.toStdString();
    EXPECT_EQ(link.count('\''), 2) << link.toStdString();
    EXPECT_FALSE(link.contains("<c>")) << link.toStdString();
    EXPECT_FALSE(link.contains('"')) << link.toStdString();
    test::saveScreenshot(dialog.get(), QString(TELVO_TEST_OUTPUT_DIR) + "/update_dialog", "update_found");
}

TEST_F(UpdateDialogTest, ConfirmedUpdateIsDownloadedVerifiedAndInstalled)
{
    ASSERT_TRUE(server_.publishRules("stable", base::kCurrentVersion, kNext));
    ASSERT_FALSE(
        server_.publishRelease(kNext, base::update_test::debPackage("telvo-host", "3.0.37")).isEmpty());

    auto dialog = open();
    ASSERT_TRUE(waitChecked(dialog.get()));
    bool finished = false;
    QObject::connect(dialog.get(), &QDialog::finished, [&finished](int) { finished = true; });
    {
        test::ModalAnswerer answerer(test::ModalAnswerer::pressButton(QMessageBox::Yes));
        child<QPushButton>(dialog.get(), "button_update")->click();
        ASSERT_EQ(answerer.count(), 1);
        EXPECT_TRUE(answerer.texts()[0].endsWith("\nContinue?"));
    }
    ASSERT_TRUE(test::processEventsUntil([&]() { return finished; }, 60s))
        << text(dialog.get(), "label_error").toStdString();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // The dialog is done once the installation's unit has started; the package manager is called
    // in it after that.
    QStringList calls;
    EXPECT_TRUE(test::processEventsUntil(
        [&]() {
            calls += stand_ins_->takeCallList();
            return !calls.filter(QRegularExpression("^apt-get\\|install\\|.*\\.deb$")).isEmpty();
        },
        60s))
        << calls.join('\n').toStdString();

    // Accepting asked the application to quit. Its main loop runs once, which clears that request
    // again, so that the modal loops of the next cases run.
    QTimer::singleShot(0, []() { QCoreApplication::exit(0); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
}

TEST_F(UpdateDialogTest, DamagedPackageIsNotInstalledAndNoAnswerChangesNothing)
{
    ASSERT_TRUE(server_.publishRules("stable", base::kCurrentVersion, kNext));
    const QString package_url = server_.publishRelease(kNext, "package bytes");
    // The manifest promises other bytes than the server sends.
    ASSERT_TRUE(server_.publishSigned("versions/3.0.37.json",
                                      server_.releaseManifest(kNext, package_url, "other bytes", "deb")));

    auto dialog = open();
    ASSERT_TRUE(waitChecked(dialog.get()));
    {
        test::ModalAnswerer answerer(test::ModalAnswerer::pressButton(QMessageBox::No));
        ASSERT_TRUE(child<QPushButton>(dialog.get(), "button_update")->isEnabled())
            << text(dialog.get(), "label_available").toStdString()
            << text(dialog.get(), "label_error").toStdString();
        child<QPushButton>(dialog.get(), "button_update")->click();
        ASSERT_EQ(answerer.count(), 1);
    }
    EXPECT_FALSE(child<QWidget>(dialog.get(), "widget_progress")->isVisible());
    EXPECT_EQ(text(dialog.get(), "label_title"), "Checking for updates");

    {
        test::ModalAnswerer answerer(test::ModalAnswerer::pressButton(QMessageBox::Yes));
        child<QPushButton>(dialog.get(), "button_update")->click();
    }
    ASSERT_TRUE(test::processEventsUntil(
        [&]() { return text(dialog.get(), "label_error") == "The downloaded file is damaged."; }, 60s))
        << text(dialog.get(), "label_error").toStdString();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(child<QPushButton>(dialog.get(), "button_update")->isEnabled());
    EXPECT_EQ(child<QPushButton>(dialog.get(), "button_close")->text(), "Close");
    EXPECT_EQ(stand_ins_->takeCalls().find("apt-get install"), std::string::npos);
}

} // namespace
} // namespace common
