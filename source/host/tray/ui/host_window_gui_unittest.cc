#include "host/tray/ui/host_window.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include "base/application/gui_application.h"
#include "base/logging/log_capture_test_support.h"
#include "base/strings/bidi_isolate.h"
#include "base/strings/serialization.h"
#include "common/desktop/elevate_util.h"
#include "host/storage/host_storage.h"
#include "host/storage/user_settings.h"
#include "host/tray/ui/config_dialog.h"
#include "host/tray/ui/connect_confirm_dialog.h"
#include "host/tray/ui/notifier_window.h"
#include "host/tray/ui/tray_desktop_gui_test_support.h"
#include "host/tray/ui/tray_service_gui_test_support.h"
#include "proto/desktop_clipboard.pb.h"
#include "testing/core_application.h"
#include "testing/qt_gtest_printers.h"
#include "testing/widgets/modal_answerer.h"
#include "testing/widgets/widget_application.h"

namespace host {
namespace {

using namespace std::chrono_literals;

const QString kDash(QChar(0x2014));

proto::user::ServiceToUser routerState(proto::user::RouterState::State state)
{
    proto::user::ServiceToUser message;
    message.mutable_router_state()->set_state(state);
    return message;
}

proto::user::ServiceToUser credentials(uint64_t host_id, const std::string& password)
{
    proto::user::ServiceToUser message;
    message.mutable_credentials()->set_host_id(host_id);
    message.mutable_credentials()->set_password(password);
    return message;
}

proto::user::ServiceToUser connectEvent(uint32_t id, proto::peer::SessionType type, const std::string& name)
{
    proto::user::ServiceToUser message;
    proto::user::ConnectEvent* event = message.mutable_connect_event();
    event->set_client_id(id);
    event->set_computer_name("pc-" + std::to_string(id));
    event->set_display_name(name);
    event->set_session_type(type);
    return message;
}

proto::user::ServiceToUser disconnectEvent(uint32_t id)
{
    proto::user::ServiceToUser message;
    message.mutable_disconnect_event()->set_client_id(id);
    return message;
}

proto::user::ServiceToUser confirmationRequest(uint32_t id, uint32_t timeout, const std::string& user)
{
    proto::user::ServiceToUser message;
    proto::user::ConfirmationRequest* request = message.mutable_confirmation_request();
    request->set_id(id);
    request->set_timeout(timeout);
    request->set_user_name(user);
    request->set_computer_name("console-pc");
    request->set_session_type(proto::peer::SESSION_TYPE_DESKTOP);
    return message;
}

auto isControl(const std::string& name)
{
    return [name](const proto::user::UserToService& command) {
        return command.has_control() && command.control().command_name() == name;
    };
}

auto isReply(uint32_t id)
{
    return [id](const proto::user::UserToService& command) {
        return command.has_confirmation_reply() && command.confirmation_reply().id() == id;
    };
}

// The host window of the tray process on the shared desktop, linked to a service that the test
// plays; the user's and the machine's settings files live in temporary directories.
class HostWindowTest : public testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(ensureTrayDesktop(&error)) << error;
        ASSERT_TRUE(settings_dir_.isValid());
        useSettingsDirectory(settings_dir_.path());
    }

    void TearDown() override
    {
        window_.reset();
        link_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The window, shown and connected to the service.
    void openWindow()
    {
        link_ = std::make_unique<TrayServiceLink>();
        ASSERT_TRUE(link_->isListening());
        window_ = std::make_unique<HostWindow>(link_->worker(), nullptr);
        ASSERT_TRUE(test::showAndWait(window_.get()));
        // Until the link is up the tray shows the logo of the disconnected host.
        if (auto* icon = window_->findChild<QSystemTrayIcon*>())
        {
            EXPECT_EQ(image(icon->icon()), image(QIcon(":/img/telvo-disconnected.svg")));
        }
        window_->connectToService();
        ASSERT_TRUE(link_->waitConnected());
        // The window answers the link's coming up with the one-time session mask.
        ASSERT_TRUE(link_->waitCommand([](const auto& command) { return command.has_one_time_sessions(); }));
    }

    static QImage image(const QIcon& icon) { return icon.pixmap(22, 22).toImage(); }

    template <typename T> T* child(const char* name) const
    {
        T* widget = window_->findChild<T*>(name);
        EXPECT_TRUE(widget) << name;
        return widget;
    }

    QString text(const char* name) const { return child<QLineEdit>(name)->text(); }

    bool waitText(const char* name, const QString& expected)
    {
        return test::processEventsUntil([&] { return text(name) == expected; }, 30s);
    }

    NotifierWindow* notifier() const
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
        {
            if (auto* notifier = qobject_cast<NotifierWindow*>(widget); notifier && notifier->isVisible())
                return notifier;
        }
        return nullptr;
    }

    QTemporaryDir settings_dir_;
    std::unique_ptr<TrayServiceLink> link_;
    std::unique_ptr<HostWindow> window_;
};

TEST_F(HostWindowTest, IdentifierPasswordAndRouterState)
{
    {
        HostStorage storage;
        ASSERT_TRUE(storage.setLastHostId(812345678));
    }
    openWindow();
    // Connected with the router still disabled: no identifier to show, stored or not.
    link_->send(routerState(proto::user::RouterState::DISABLED));
    EXPECT_TRUE(waitText("edit_id", kDash));
    EXPECT_EQ(child<QLabel>("label_status")->text(), "Router is disabled");

    link_->send(routerState(proto::user::RouterState::CONNECTED));
    link_->send(credentials(123456789, "004217"));
    ASSERT_TRUE(waitText("edit_password", "004 217"));
    EXPECT_EQ(text("edit_id"), "123 456 789");
    EXPECT_TRUE(child<QPushButton>("button_new_password")->isEnabled());
    EXPECT_EQ(child<QLabel>("label_status")->text(), "Connected to router");
    keepScreenshot(window_.get(), "host_window_connected");

    // A password with letters is shown as it is; one without an identifier is not shown at all.
    link_->send(credentials(1000, "aB3dE6"));
    ASSERT_TRUE(waitText("edit_password", "aB3dE6"));
    EXPECT_EQ(text("edit_id"), "1 000");
    link_->send(credentials(0, "aB3dE6"));
    ASSERT_TRUE(waitText("edit_password", kDash));
    EXPECT_FALSE(child<QPushButton>("button_new_password")->isEnabled());

    // The router lost: the stored identifier comes back, the password goes.
    link_->send(credentials(123456789, "004217"));
    ASSERT_TRUE(waitText("edit_password", "004 217"));
    link_->send(routerState(proto::user::RouterState::FAILED));
    ASSERT_TRUE(waitText("edit_password", kDash));
    EXPECT_EQ(text("edit_id"), "812 345 678");
    EXPECT_EQ(child<QLabel>("label_status")->text(), "Connection error");

    // The new-password button asks the service.
    link_->send(routerState(proto::user::RouterState::CONNECTED));
    link_->send(credentials(123456789, "004217"));
    ASSERT_TRUE(
        test::processEventsUntil([&] { return child<QPushButton>("button_new_password")->isEnabled(); }));
    child<QPushButton>("button_new_password")->click();
    const auto request =
        link_->waitCommand([](const auto& command) { return command.has_credentials_request(); });
    ASSERT_TRUE(request);
    EXPECT_EQ(request->credentials_request().type(), proto::user::CredentialsRequest::NEW_PASSWORD);

    // The tray icon shows the identifier in its tool tip.
    auto* icon = window_->findChild<QSystemTrayIcon*>();
    ASSERT_TRUE(icon);
    EXPECT_TRUE(icon->isVisible());
    // The identifier reads in its own order beside a right-to-left text.
    EXPECT_TRUE(icon->toolTip().startsWith("Telvo Host\n\nID: " + base::leftToRight("123 456 789")))
        << icon->toolTip().toStdString();
    EXPECT_EQ(image(icon->icon()), image(QIcon(":/img/telvo.ico")));
    keepScreenScreenshot("tray_desktop");
}

TEST_F(HostWindowTest, AccessMenuSendsAndStoresTheOneTimeSessionMask)
{
    UserSettings().setOneTimeSessions(5);
    openWindow();

    EXPECT_TRUE(child<QAction>("action_desktop_manage")->isChecked());
    EXPECT_TRUE(child<QAction>("action_file_transfer")->isChecked());
    EXPECT_FALSE(child<QAction>("action_terminal")->isChecked());

    struct Toggle
    {
        const char* action;
        uint expected_mask;
    };
    const Toggle toggles[] = {
        { "action_terminal", 5 | 32 },  { "action_system_info", 5 | 32 | 8 },
        { "action_text_chat", 61 },     { "action_desktop_manage", 60 },
        { "action_file_transfer", 56 }, { "action_terminal", 24 },
        { "action_system_info", 16 },   { "action_text_chat", 0 },
    };
    for (const Toggle& toggle : toggles)
    {
        SCOPED_TRACE(toggle.action);
        child<QAction>(toggle.action)->trigger();
        const auto sent =
            link_->waitCommand([](const auto& command) { return command.has_one_time_sessions(); });
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->one_time_sessions().sessions(), toggle.expected_mask);
        EXPECT_EQ(UserSettings().oneTimeSessions(), toggle.expected_mask);
    }
}

TEST_F(HostWindowTest, ConfirmationsAreAnsweredByTheUserOrByTheCountdown)
{
    openWindow();

    QStringList messages;
    int answer = 0;
    const int answers[] = { QDialogButtonBox::Yes, QDialogButtonBox::No };
    test::ModalAnswerer answerer([&](QWidget* modal) {
        auto* dialog = qobject_cast<ConnectConfirmDialog*>(modal);
        ASSERT_TRUE(dialog);
        messages.append(dialog->findChild<QLabel*>("label_msg")->text());
        if (answer == 0)
            keepScreenshot(dialog, "confirmation_dialog");
        if (answer < 2)
        {
            auto* box = dialog->findChild<QDialogButtonBox*>("button_box");
            box->button(static_cast<QDialogButtonBox::StandardButton>(answers[answer++]))->click();
        }
    });

    link_->send(confirmationRequest(11, 0, "<b>mallory</b> & co"));
    auto reply = link_->waitCommand(isReply(11));
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->confirmation_reply().accept());
    ASSERT_EQ(messages.size(), 1);
    // Names from the console are text, not markup; without a timeout the dialog would reject.
    EXPECT_TRUE(messages[0].contains("&lt;b&gt;mallory&lt;/b&gt; &amp; co")) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("automatically rejected after 60 seconds")) << messages[0].toStdString();

    link_->send(confirmationRequest(12, 0, "bob"));
    reply = link_->waitCommand(isReply(12));
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->confirmation_reply().accept());

    // Nobody answers: a request with a timeout accepts by itself when the countdown ends.
    link_->send(confirmationRequest(13, 2999, "carol"));
    reply = link_->waitCommand(isReply(13));
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->confirmation_reply().accept());
    ASSERT_EQ(messages.size(), 3);
    EXPECT_TRUE(messages[2].contains("automatically accepted after 2 seconds")) << messages[2].toStdString();
}

TEST_F(HostWindowTest, NotifierPanelButtonsSendTheirCommands)
{
    openWindow();
    link_->send(connectEvent(1, proto::peer::SESSION_TYPE_FILE_TRANSFER, ""));
    ASSERT_TRUE(test::processEventsUntil([&] { return notifier() != nullptr; }, 30s));
    NotifierWindow* panel = notifier();
    auto* tree = panel->findChild<QTreeWidget*>("tree");
    ASSERT_TRUE(test::processEventsUntil([&] { return tree->topLevelItemCount() == 1; }));
    // A file transfer alone has nothing to lock or pause.
    EXPECT_FALSE(panel->findChild<QToolButton*>("button_lock_mouse")->isVisibleTo(panel));
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "pc-1");
    // The window manager keeps the panel out of the task bar.
    ASSERT_TRUE(test::processEventsUntil(
        [&] {
            QProcess xprop;
            xprop.start("xprop", { "-display", trayDesktopDisplay(), "-id", QString::number(panel->winId()),
                                   "_NET_WM_STATE" });
            return xprop.waitForFinished() &&
                   xprop.readAllStandardOutput().contains("_NET_WM_STATE_SKIP_TASKBAR");
        },
        10s));

    link_->send(connectEvent(2, proto::peer::SESSION_TYPE_DESKTOP, "Alice"));
    ASSERT_TRUE(test::processEventsUntil([&] { return tree->topLevelItemCount() == 2; }));
    EXPECT_EQ(tree->topLevelItem(1)->text(0), "Alice");
    EXPECT_TRUE(panel->findChild<QToolButton*>("button_lock_mouse")->isVisibleTo(panel));
    keepScreenshot(panel, "notifier_panel");

    struct Press
    {
        const char* button;
        const char* command;
        bool value;
    };
    const Press presses[] = { { "button_lock_mouse", "lock_mouse", true },
                              { "button_lock_keyboard", "lock_keyboard", true },
                              { "button_pause", "pause", true },
                              { "button_pause", "pause", false } };
    for (const Press& press : presses)
    {
        SCOPED_TRACE(press.button);
        panel->findChild<QToolButton*>(press.button)->click();
        const auto command = link_->waitCommand(isControl(press.command));
        ASSERT_TRUE(command);
        EXPECT_EQ(command->control().boolean(), press.value);
    }

    // The row's own button ends that console; the one below ends them all.
    auto* row_stop = qobject_cast<QToolButton*>(tree->itemWidget(tree->topLevelItem(1), 1));
    ASSERT_TRUE(row_stop);
    row_stop->click();
    auto stop = link_->waitCommand(isControl("stop_client"));
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->control().unsigned_integer(), 2u);
    panel->findChild<QToolButton*>("button_stop")->click();
    stop = link_->waitCommand(isControl("stop_client"));
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->control().unsigned_integer(), 0u);

    // The user cannot close it; the last console's end does.
    panel->close();
    EXPECT_TRUE(panel->isVisible());
    link_->send(disconnectEvent(1));
    link_->send(disconnectEvent(2));
    EXPECT_TRUE(test::processEventsUntil([&] { return notifier() == nullptr; }, 30s));
}

TEST_F(HostWindowTest, ExitAsksAndWaitsForTheConsolesToGo)
{
    openWindow();
    link_->send(connectEvent(4, proto::peer::SESSION_TYPE_DESKTOP, ""));
    ASSERT_TRUE(test::processEventsUntil([&] { return notifier() != nullptr; }, 30s));

    base::ScopedLogCapture log;
    int asked = 0;
    test::ModalAnswerer answerer([&](QWidget* modal) {
        test::ModalAnswerer::pressButton(asked++ == 0 ? QMessageBox::No : QMessageBox::Yes)(modal);
    });

    QAction* exit = child<QAction>("action_exit");
    exit->trigger();
    ASSERT_TRUE(test::processEventsUntil([&] { return asked == 1; }));
    EXPECT_EQ(log.takeCount("User rejected exit"), 1);

    exit->trigger();
    ASSERT_TRUE(test::processEventsUntil([&] { return asked == 2; }));
    ASSERT_EQ(answerer.texts().size(), 2);
    EXPECT_TRUE(answerer.texts()[1].contains("Do you really want to exit the application?"));
    // Every console is asked to go; the tray waits for them.
    const auto stop = link_->waitCommand(isControl("stop_client"));
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->control().unsigned_integer(), 0u);
    test::processEventsUntil([] { return false; }, 300ms);
    EXPECT_EQ(log.takeCount("Application quit"), 0);
    EXPECT_TRUE(window_->isVisible());

    link_->send(disconnectEvent(4));
    EXPECT_TRUE(test::processEventsUntil([&] { return !window_->isVisible(); }, 30s));
    EXPECT_EQ(log.takeCount("Application quit"), 1);
}

TEST_F(HostWindowTest, ChatOpensReadyForTyping)
{
    openWindow();
    child<QAction>("action_show_chat")->trigger();
    QWidget* chat = nullptr;
    ASSERT_TRUE(test::processEventsUntil([&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
        {
            if (widget->inherits("common::ChatWidget") && widget->isVisible())
                chat = widget;
        }
        return chat && chat->isActiveWindow();
    }));
    ASSERT_TRUE(chat->focusWidget());
    EXPECT_EQ(chat->focusWidget()->objectName(), "edit_message");
    EXPECT_TRUE(chat->focusWidget()->hasFocus());
}

TEST_F(HostWindowTest, ClosingHidesToTheTrayAndTheLostServiceEndsTheTray)
{
    openWindow();
    window_->close();
    EXPECT_FALSE(window_->isVisible());
    EXPECT_EQ(child<QAction>("action_show_hide")->text(), "Show");
    child<QAction>("action_show_hide")->trigger();
    EXPECT_TRUE(window_->isVisible());

    base::ScopedLogCapture log;
    link_->disconnect();
    EXPECT_TRUE(test::processEventsUntil([&] { return !window_->isVisible(); }, 30s));
    EXPECT_EQ(log.takeCount("Application quit"), 1);
}

TEST_F(HostWindowTest, LanguageMenuRetranslatesTheWindowAndAsksForFreshCredentials)
{
    openWindow();
    QMenu* languages = child<QMenu>("menu_language");
    auto entry = [&](const QString& text) -> QAction* {
        for (QAction* action : languages->actions())
        {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    };
    // English and every shipped translation; the current one is checked.
    EXPECT_EQ(languages->actions().size(), 26);
    ASSERT_TRUE(entry("English"));
    EXPECT_TRUE(entry("English")->isChecked());
    // Each language is named in itself.
    ASSERT_TRUE(entry("Deutsch"));
    EXPECT_TRUE(entry("עברית"));

    entry("Deutsch")->trigger();
    EXPECT_EQ(child<QLabel>("label_id")->text(), "Ihre ID");
    EXPECT_EQ(child<QAction>("action_show_hide")->text(), "Ausblenden");
    EXPECT_EQ(UserSettings().locale(), "de");
    const auto refresh = link_->waitCommand([](const auto& command) {
        return command.has_credentials_request() &&
               command.credentials_request().type() == proto::user::CredentialsRequest::REFRESH;
    });
    EXPECT_TRUE(refresh);
    keepScreenshot(window_.get(), "host_window_de");

    // A window opened after the change speaks the language too.
    trayTestDatabase();
    QStringList tabs;
    test::ModalAnswerer settings([&](QWidget* modal) {
        if (auto* dialog = qobject_cast<ConfigDialog*>(modal))
        {
            auto* bar = dialog->findChild<QTabWidget*>("tab_bar");
            for (int i = 0; bar && i < bar->count(); ++i)
                tabs.append(bar->tabText(i));
            dialog->reject();
        }
    });
    child<QAction>("action_settings")->trigger();
    EXPECT_EQ(tabs, QStringList({ "Allgemein", "Sicherheit", "Router", "Benutzer" }));

    entry("English")->trigger();
    EXPECT_EQ(child<QLabel>("label_id")->text(), "Your ID");
}

// A user without administrator rights opens About System, Settings… and Security Log… through pkexec
// (a stand-in here, which records what it was asked and ends as pkexec would): when the rights could
// not be obtained a message says why, in the user's language; a dismissed authentication says nothing.
TEST_F(HostWindowTest, AFailedElevationSaysWhy)
{
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    const QString recorded = bin.filePath("arguments");
    // A stand-in for pkexec that records what it was asked to run, then ends as |ending| says.
    auto stand_in = [&](const QString& name, const QString& ending) {
        const QString path = bin.filePath(name);
        QFile script(path);
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QString("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\n%2\n").arg(recorded, ending).toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    };
    auto launcher = [&](int exit_code) {
        return stand_in(QString("pkexec-%1").arg(exit_code), QString("exit %1").arg(exit_code));
    };
    // pkexec runs the window in its own process: the window crashing is that process ending by a signal.
    const QString crashing = stand_in("pkexec-crashing", "kill -SEGV $$");
    struct Case
    {
        const char* language; // The entry of View → Language.
        QString program;
        const char* message;    // Null: no message.
        const char* screenshot; // Null: none kept.
    };
    const Case cases[] = {
        { "English", launcher(127), "The window needs administrator rights, but they could not be obtained",
          "elevation_failed_en" },
        { "English", launcher(126), nullptr, nullptr },
        { "English", bin.filePath("missing"), "could not be started. Install pkexec and try again.",
          nullptr },
        // pkexec had started the window, which then crashed.
        { "English", crashing, "ended unexpectedly", nullptr },
        { "עברית", launcher(127), "החלון דורש הרשאות מנהל, אך לא ניתן היה לקבל אותן", "elevation_failed_he" },
    };
    const std::pair<const char*, const char*> entries[] = { { "action_about_system", "--sys-info" },
                                                            { "action_settings", "--config" },
                                                            { "action_security_log", "--security-log" } };

    openWindow();
    struct Restore
    {
        ~Restore()
        {
            common::ElevateUtil::setLauncherForTesting(QString());
            if (auto* application = base::GuiApplication::instance())
                application->setLocale("en");
        }
    } restore;
    QMenu* languages = child<QMenu>("menu_language");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.program.toStdString());
        for (QAction* action : languages->actions())
        {
            if (action->text() == QString::fromUtf8(c.language))
                action->trigger();
        }
        common::ElevateUtil::setLauncherForTesting(c.program);
        for (const auto& [name, option] : entries)
        {
            SCOPED_TRACE(name);
            QFile::remove(recorded);
            test::ModalAnswerer answerer([&](QWidget* modal) {
                if (c.screenshot && test::processEventsUntil([&] {
                        return modal->windowHandle() && modal->windowHandle()->isExposed();
                    }))
                {
                    keepScreenshot(modal, c.screenshot);
                    keepScreenScreenshot(QString(c.screenshot) + "_screen");
                }
                test::ModalAnswerer::pressButton(QMessageBox::Ok)(modal);
            });
            QAction* entry = child<QAction>(name);
            entry->trigger();
            // Once the launcher has ended the entry can be chosen again, after any message.
            ASSERT_TRUE(test::processEventsUntil([&] { return entry->isEnabled(); }, 30s));
            if (!c.program.endsWith("missing"))
            {
                QFile arguments(recorded);
                ASSERT_TRUE(arguments.open(QIODevice::ReadOnly));
                const QStringList asked = QString::fromUtf8(arguments.readAll()).split('\n');
                ASSERT_GE(asked.size(), 2);
                EXPECT_EQ(asked[1], option);
            }
            if (!c.message)
            {
                EXPECT_EQ(answerer.count(), 0) << answerer.texts().join("; ").toStdString();
                continue;
            }
            ASSERT_EQ(answerer.count(), 1);
            EXPECT_TRUE(answerer.texts()[0].contains(QString::fromUtf8(c.message)))
                << answerer.texts()[0].toStdString();
        }
    }
}

// The desktop's clipboard and the console's, through the bridge that runs while a desktop console
// is connected; xclip plays another program of the user's session.
TEST_F(HostWindowTest, ClipboardBridgeWhileADesktopConsoleIsConnected)
{
    openWindow();
    link_->send(connectEvent(7, proto::peer::SESSION_TYPE_DESKTOP, ""));
    ASSERT_TRUE(test::processEventsUntil([&] { return notifier() != nullptr; }, 30s));

    proto::clipboard::ClientToHost from_console;
    proto::clipboard::Event::Format* format = from_console.mutable_event()->add_format();
    format->set_mime_type("text/plain; charset=UTF-8");
    format->set_data("from the console");
    link_->sendNetwork(6, base::serialize(from_console));

    auto xclip = [](const QStringList& arguments, const QByteArray& input = {}) {
        QProcess process;
        process.start("xclip", arguments);
        EXPECT_TRUE(process.waitForStarted(30000)) << "xclip (package xclip) did not start";
        if (!input.isNull())
        {
            process.write(input);
            process.closeWriteChannel();
        }
        // The tray answers the selection requests on this thread: serve its events meanwhile.
        test::processEventsUntil([&] { return process.state() == QProcess::NotRunning; }, 30s);
        return process.readAllStandardOutput();
    };

    QByteArray pasted;
    test::processEventsUntil(
        [&] {
            pasted = xclip({ "-o", "-selection", "clipboard" });
            return pasted == "from the console";
        },
        30s);
    EXPECT_EQ(pasted, "from the console");

    xclip({ "-i", "-selection", "clipboard", "-quiet", "-loops", "1" }, "from the desktop");
    bool seen = false;
    for (int attempt = 0; attempt < 10 && !seen; ++attempt)
    {
        const std::optional<QByteArray> message = link_->waitNetwork(6);
        ASSERT_TRUE(message) << "nothing reached the console";
        proto::clipboard::HostToClient to_console;
        ASSERT_TRUE(to_console.ParseFromArray(message->constData(), static_cast<int>(message->size())));
        for (const auto& sent : to_console.event().format())
            seen = seen || sent.data() == "from the desktop";
    }
    EXPECT_TRUE(seen);
}

} // namespace
} // namespace host
