#include "host/tray/ui/config_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>

#include "base/application/gui_application.h"
#include "base/crypto/secure_string.h"
#include "base/sql/sql_database.h"
#include "base/update/update_checker.h"
#include "common/desktop/password_edit.h"
#include "host/storage/database.h"
#include "host/storage/database_test_support.h"
#include "host/storage/system_settings.h"
#include "host/tray/ui/check_password_dialog.h"
#include "host/tray/ui/tray_desktop_gui_test_support.h"
#include "host/tray/ui/tray_service_gui_test_support.h"
#include "host/tray/ui/user_dialog.h"
#include "testing/core_application.h"
#include "testing/qt_gtest_printers.h"
#include "testing/widgets/modal_answerer.h"
#include "testing/widgets/widget_application.h"

namespace host {
namespace {

using namespace std::chrono_literals;

const char kRouterKey[] = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";

// The settings dialog over the real host database and a system settings file of the test's.
class ConfigDialogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(ensureTrayDesktop(&error)) << error;
        ASSERT_TRUE(settings_dir_.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, settings_dir_.path());

        Database& database = trayTestDatabase();
        ASSERT_TRUE(database.isValid());
        ASSERT_TRUE(database.replaceUsers({}));
        database.clearPassword();
        ASSERT_TRUE(database.setTcpPort(8050));
        ASSERT_TRUE(database.setRouterEnabled(false));
        ASSERT_TRUE(database.setRouterAddress(base::Address()));
        ASSERT_TRUE(database.setConnectConfirmation(false));
        ASSERT_TRUE(database.setOneTimePasswordExpire(300000ms));
        ASSERT_TRUE(database.setOneTimePasswordCharacters(7));
        ASSERT_TRUE(database.setAutoConfirmationInterval(0ms));
        ASSERT_TRUE(database.setNoUserAction(Database::ACCEPT));
    }

    template <typename T> static T* child(QWidget* dialog, const char* name)
    {
        T* widget = dialog->findChild<T*>(name);
        EXPECT_TRUE(widget) << name;
        return widget;
    }

    static QPushButton* button(QWidget* dialog, QDialogButtonBox::StandardButton which)
    {
        return child<QDialogButtonBox>(dialog, "button_box")->button(which);
    }

    QTemporaryDir settings_dir_;
};

TEST_F(ConfigDialogTest, SettingsRoundTripThroughTheDatabase)
{
    Database& database = trayTestDatabase();
    ASSERT_TRUE(database.setTcpPort(9123));
    ASSERT_TRUE(database.setConnectConfirmation(true));
    ASSERT_TRUE(database.setAutoConfirmationInterval(30000ms));
    {
        SystemSettings settings;
        settings.setUpdateChannel("beta");
        settings.setApplicationShutdownDisabled(true);
    }

    ConfigDialog dialog;
    ASSERT_TRUE(test::showAndWait(&dialog));
    EXPECT_EQ(child<QSpinBox>(&dialog, "spinbox_port")->value(), 9123);
    EXPECT_TRUE(child<QCheckBox>(&dialog, "checkbox_conn_confirm_require")->isChecked());
    EXPECT_EQ(child<QComboBox>(&dialog, "combobox_conn_confirm_auto")->currentText(), "30 seconds");
    EXPECT_EQ(child<QComboBox>(&dialog, "combobox_update_channel")->currentText(), "Beta");
    EXPECT_TRUE(child<QCheckBox>(&dialog, "checkbox_disable_shutdown")->isChecked());
    EXPECT_FALSE(button(&dialog, QDialogButtonBox::Apply)->isEnabled());
    keepScreenshot(&dialog, "settings_dialog");

    child<QSpinBox>(&dialog, "spinbox_port")->setValue(9124);
    child<QCheckBox>(&dialog, "checkbox_enable_router")->setChecked(true);
    child<QLineEdit>(&dialog, "edit_router_address")->setText("router.example.org:9000");
    // The key may be split over lines.
    child<QPlainTextEdit>(&dialog, "edit_router_public_key")
        ->setPlainText(QString(kRouterKey).left(32) + "\n" + QString(kRouterKey).mid(32));
    child<QComboBox>(&dialog, "combobox_onetime_pass_change")->setCurrentIndex(3);
    child<QCheckBox>(&dialog, "checkbox_disable_shutdown")->setChecked(false);
    ASSERT_TRUE(button(&dialog, QDialogButtonBox::Apply)->isEnabled());
    button(&dialog, QDialogButtonBox::Apply)->click();

    EXPECT_FALSE(button(&dialog, QDialogButtonBox::Apply)->isEnabled());
    EXPECT_EQ(database.tcpPort(), 9124);
    EXPECT_TRUE(database.isRouterEnabled());
    EXPECT_EQ(database.routerAddress().toString(), "router.example.org:9000");
    EXPECT_EQ(database.routerPublicKey(), QByteArray::fromHex(kRouterKey));
    EXPECT_EQ(database.oneTimePasswordExpire(), 3600000ms);
    EXPECT_FALSE(SystemSettings().isApplicationShutdownDisabled());
}

TEST_F(ConfigDialogTest, StoredValuesThatMatchNoEntryAreShownAndKept)
{
    Database& database = trayTestDatabase();
    ASSERT_TRUE(database.setOneTimePasswordExpire(90000ms));
    ASSERT_TRUE(database.setOneTimePasswordCharacters(5));
    ASSERT_TRUE(database.setAutoConfirmationInterval(20000ms));
    SystemSettings().setUpdateCheckFrequency(3);

    ConfigDialog dialog;
    ASSERT_TRUE(test::showAndWait(&dialog));
    for (const char* name : { "combobox_onetime_pass_change", "combobox_onetime_pass_chars",
                              "combobox_conn_confirm_auto", "combobox_update_check_freq" })
    {
        EXPECT_TRUE(child<QComboBox>(&dialog, name)->currentText().startsWith("Custom (")) << name;
    }

    child<QSpinBox>(&dialog, "spinbox_port")->setValue(8051);
    button(&dialog, QDialogButtonBox::Apply)->click();
    EXPECT_EQ(database.tcpPort(), 8051);
    EXPECT_EQ(database.oneTimePasswordExpire(), 90000ms);
    EXPECT_EQ(database.oneTimePasswordCharacters(), 5u);
    EXPECT_EQ(database.autoConfirmationInterval(), 20000ms);
    EXPECT_EQ(SystemSettings().updateCheckFrequency(), 3);

    // Only a choice of the user's replaces it.
    child<QComboBox>(&dialog, "combobox_update_check_freq")->setCurrentIndex(1);
    button(&dialog, QDialogButtonBox::Apply)->click();
    EXPECT_EQ(SystemSettings().updateCheckFrequency(), 7);
}

TEST_F(ConfigDialogTest, InvalidInputIsRefusedBeforeAnythingIsWritten)
{
    struct Case
    {
        const char* message;
        std::function<void(QWidget*)> edit;
    };
    const Case cases[] = {
        { "An invalid update server address was entered.",
          [](QWidget* d) {
              child<QLineEdit>(d, "edit_update_server")->setText("ftp://updates.example.org");
          } },
        { "An invalid update server address was entered.",
          [](QWidget* d) { child<QLineEdit>(d, "edit_update_server")->setText("https://"); } },
        { "Enter the update server address.",
          [](QWidget* d) { child<QLineEdit>(d, "edit_update_public_key")->setText(kRouterKey); } },
        { "An invalid public key was entered.",
          [](QWidget* d) {
              child<QLineEdit>(d, "edit_update_server")->setText("https://updates.example.org");
              child<QLineEdit>(d, "edit_update_public_key")->setText(QString(kRouterKey).left(63));
          } },
        { "Incorrect router address entered.",
          [](QWidget* d) { child<QCheckBox>(d, "checkbox_enable_router")->setChecked(true); } },
        { "Incorrect router public key entered.",
          [](QWidget* d) {
              child<QCheckBox>(d, "checkbox_enable_router")->setChecked(true);
              child<QLineEdit>(d, "edit_router_address")->setText("router.example.org");
              child<QPlainTextEdit>(d, "edit_router_public_key")->setPlainText(QString(kRouterKey).left(62));
          } },
    };

    for (const Case& refused : cases)
    {
        SCOPED_TRACE(refused.message);
        ConfigDialog dialog;
        ASSERT_TRUE(test::showAndWait(&dialog));
        child<QSpinBox>(&dialog, "spinbox_port")->setValue(8055);
        refused.edit(&dialog);

        test::ModalAnswerer answerer(test::ModalAnswerer::pressButton(QMessageBox::Ok));
        button(&dialog, QDialogButtonBox::Ok)->click();
        EXPECT_EQ(answerer.texts(), QStringList({ refused.message }));
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(button(&dialog, QDialogButtonBox::Apply)->isEnabled());
        EXPECT_EQ(trayTestDatabase().tcpPort(), 8050);
    }
}

// The database refuses one of the later writes (a trigger plays a full disk): the dialog says so,
// stays changed, and none of its writes is stored, not even those before the refused one.
TEST_F(ConfigDialogTest, AFailedWriteIsReportedAndNothingOfItIsStored)
{
    ConfigDialog dialog;
    ASSERT_TRUE(test::showAndWait(&dialog));
    child<QSpinBox>(&dialog, "spinbox_port")->setValue(8060);
    child<QCheckBox>(&dialog, "checkbox_conn_confirm_require")->setChecked(true);

    base::SqlDatabase other;
    ASSERT_TRUE(other.open(Database::filePath(), 1000ms));
    ASSERT_TRUE(
        other.exec("CREATE TRIGGER refuse_confirmation BEFORE INSERT ON settings "
                   "WHEN NEW.name = 'connect_confirmation' BEGIN SELECT RAISE(ABORT, 'refused'); END"));

    test::ModalAnswerer answerer(test::ModalAnswerer::pressButton(QMessageBox::Ok));
    button(&dialog, QDialogButtonBox::Apply)->click();
    ASSERT_EQ(answerer.count(), 1);
    EXPECT_TRUE(answerer.texts()[0].contains("could not be written")) << answerer.texts()[0].toStdString();
    EXPECT_TRUE(button(&dialog, QDialogButtonBox::Apply)->isEnabled());
    EXPECT_EQ(trayTestDatabase().tcpPort(), 8050);
    EXPECT_FALSE(trayTestDatabase().connectConfirmation());

    // Once the database takes it, the same Apply stores everything.
    ASSERT_TRUE(other.exec("DROP TRIGGER refuse_confirmation"));
    button(&dialog, QDialogButtonBox::Apply)->click();
    EXPECT_EQ(answerer.count(), 1);
    EXPECT_EQ(trayTestDatabase().tcpPort(), 8060);
    EXPECT_TRUE(trayTestDatabase().connectConfirmation());
}

TEST_F(ConfigDialogTest, UsersAreAddedEditedAndAnEditOfAVanishedUserFails)
{
    ConfigDialog dialog;
    ASSERT_TRUE(test::showAndWait(&dialog));

    // The user dialog, run from the settings dialog, fills in a new account.
    test::ModalAnswerer answerer([](QWidget* modal) {
        auto* user = qobject_cast<UserDialog*>(modal);
        if (!user)
        {
            test::ModalAnswerer::pressButton(QMessageBox::No)(modal);
            return;
        }
        child<QLineEdit>(user, "edit_username")->setText("dora");
        child<common::PasswordEdit>(user, "edit_password")->setText("Correct-Horse-9");
        child<common::PasswordEdit>(user, "edit_password_repeat")->setText("Correct-Horse-9");
        child<QDialogButtonBox>(user, "button_box")->button(QDialogButtonBox::Ok)->click();
    });
    child<QPushButton>(&dialog, "button_add")->click();
    auto* tree = child<QTreeWidget>(&dialog, "tree_users");
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "dora");
    const base::User dora = trayTestDatabase().findUser("dora");
    ASSERT_TRUE(dora.isValid());
    EXPECT_TRUE(dora.isEnabled());
    EXPECT_EQ(dora.sessions, 61u);
    EXPECT_EQ(trayTestDatabase().seedKey().size(), 64);

    // Removed behind the dialog's back: the edit changes no row and must not pass for saved.
    UserDialog edit(dora.id);
    ASSERT_TRUE(test::showAndWait(&edit));
    ASSERT_TRUE(trayTestDatabase().removeUser(dora.id));
    test::ModalAnswerer errors(test::ModalAnswerer::pressButton(QMessageBox::Ok));
    child<QCheckBox>(&edit, "checkbox_disable_user")->setChecked(true);
    child<QDialogButtonBox>(&edit, "button_box")->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(errors.texts(), QStringList({ "Unknown internal error when creating or modifying a user." }));
    EXPECT_TRUE(edit.isVisible());
    EXPECT_NE(edit.result(), QDialog::Accepted);
}

TEST_F(ConfigDialogTest, UsersAreListedFromAToZ)
{
    for (const char* name : { "mallory", "carol", "bob", "User2", "user10", "user1" })
        ASSERT_TRUE(trayTestDatabase().addUser(testUser(name)));
    // The process's own locale (LANG=C.UTF-8 here) is not the one the user chose for the interface.
    base::GuiApplication* application = base::GuiApplication::instance();
    ASSERT_TRUE(application);
    const QLocale process_locale;
    QLocale::setDefault(QLocale::c());
    application->setLocale("en");
    ConfigDialog dialog;
    ASSERT_TRUE(test::showAndWait(&dialog));
    auto* tree = child<QTreeWidget>(&dialog, "tree_users");
    QStringList names;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        names.append(tree->topLevelItem(i)->text(0));
    // As an English reader orders them: by letters whatever their case, numbers by value.
    EXPECT_EQ(names.filter(QRegularExpression("^(bob|carol|mallory|[Uu]ser\\d+)$")),
              QStringList({ "bob", "carol", "mallory", "user1", "User2", "user10" }));
    QLocale::setDefault(process_locale);
}

TEST_F(ConfigDialogTest, UpdateFieldsTellWhatAnEmptyFieldMeans)
{
    ConfigDialog dialog;
    ASSERT_TRUE(test::showAndWait(&dialog));
    EXPECT_EQ(child<QLineEdit>(&dialog, "edit_update_server")->placeholderText(),
              base::UpdateChecker::defaultServer());
    // The test build carries no release-signing key, so an empty key field means no updates.
    ASSERT_TRUE(base::UpdateChecker::builtInPublicKeys().isEmpty());
    const QString hint = child<QLabel>(&dialog, "label_update_server_hint")->text();
    EXPECT_FALSE(hint.contains("built-in one is used")) << hint.toStdString();
    EXPECT_TRUE(hint.contains("no built-in public key")) << hint.toStdString();
}

TEST_F(ConfigDialogTest, UserNamesAndPasswordsAreChecked)
{
    ASSERT_TRUE(trayTestDatabase().addUser(testUser("alice")));

    struct Case
    {
        const char* name;
        const char* password;
        const char* repeat;
        const char* message;
    };
    const Case cases[] = {
        { "12345", "Correct-Horse-9", "Correct-Horse-9", "It can not consist of digits only." },
        { "#guest", "Correct-Horse-9", "Correct-Horse-9", "It can not consist of digits only." },
        { "ALICE", "Correct-Horse-9", "Correct-Horse-9", "The username you entered already exists." },
        { "erin", "Correct-Horse-9", "Correct-Horse-8", "The passwords you entered do not match." },
        { "erin", "Short-1", "Short-1", "The password can not be shorter than 8 characters." },
    };
    for (const Case& refused : cases)
    {
        SCOPED_TRACE(refused.name);
        UserDialog dialog(0);
        ASSERT_TRUE(test::showAndWait(&dialog));
        child<QLineEdit>(&dialog, "edit_username")->setText(refused.name);
        child<common::PasswordEdit>(&dialog, "edit_password")->setText(refused.password);
        child<common::PasswordEdit>(&dialog, "edit_password_repeat")->setText(refused.repeat);
        test::ModalAnswerer answerer(test::ModalAnswerer::pressButton(QMessageBox::Ok));
        child<QDialogButtonBox>(&dialog, "button_box")->button(QDialogButtonBox::Ok)->click();
        ASSERT_EQ(answerer.count(), 1);
        EXPECT_TRUE(answerer.texts()[0].contains(refused.message)) << answerer.texts()[0].toStdString();
        EXPECT_TRUE(dialog.isVisible());
    }
    EXPECT_EQ(trayTestDatabase().userList()->size(), 1);
}

TEST_F(ConfigDialogTest, TheSettingsPasswordIsCheckedBeforeTheDialog)
{
    ASSERT_TRUE(trayTestDatabase().setPassword(base::SecureString(QString("open sesame"))));

    CheckPasswordDialog dialog;
    ASSERT_TRUE(test::showAndWait(&dialog));
    auto* edit = child<common::PasswordEdit>(&dialog, "edit_pass");
    QPushButton* ok = child<QDialogButtonBox>(&dialog, "button_box")->button(QDialogButtonBox::Ok);

    test::ModalAnswerer answerer(test::ModalAnswerer::pressButton(QMessageBox::Ok));
    for (const char* wrong : { "", "Open sesame", "open sesame " })
    {
        edit->setText(wrong);
        ok->click();
    }
    EXPECT_EQ(answerer.count(), 3);
    EXPECT_TRUE(dialog.isVisible());

    edit->setText("open sesame");
    ok->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(answerer.count(), 3);
}

} // namespace
} // namespace host
