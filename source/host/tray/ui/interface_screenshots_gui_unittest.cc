// Every window of the tray process in English, German, Hebrew and Persian, kept as screenshots for the
// reader, with the faults a look would find: a text that no catalogue holds, an icon that did not
// load, a text cut although the window has room for it.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTranslator>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

#include "base/application/gui_application.h"
#include "base/application/theme_icons.h"
#include "common/desktop/about_dialog.h"
#include "common/desktop/chat_widget.h"
#include "common/desktop/update_dialog.h"
#include "common/sys_info/sys_info_view.h"
#include "host/service/workers/system_info_collector.h"
#include "host/tray/ui/catalogue_gui_test_support.h"
#include "host/tray/ui/config_dialog.h"
#include "host/tray/ui/connect_confirm_dialog.h"
#include "host/tray/ui/host_window.h"
#include "host/tray/ui/notifier_window.h"
#include "host/tray/ui/tray_desktop_gui_test_support.h"
#include "host/tray/ui/tray_service_gui_test_support.h"
#include "testing/core_application.h"
#include "testing/widgets/widget_application.h"

namespace host {
namespace {

using namespace std::chrono_literals;

// Sees every lookup first and answers none, so the installed catalogue still translates.
class RecordingTranslator final : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int /* n */) const final
    {
        // The toolkit's own texts are the toolkit's catalogues' business.
        if (context && !(context[0] == 'Q' && QChar(context[1]).isUpper()))
            lookups_.insert(
                messageKey(context, QString::fromUtf8(source), QString::fromUtf8(disambiguation)));
        return QString();
    }
    bool isEmpty() const final { return false; }

    QSet<QString> lookups() const { return lookups_; }

private:
    mutable QSet<QString> lookups_;
};

QString describe(const QWidget* widget)
{
    return widget->window()->metaObject()->className() + QString("/") + widget->metaObject()->className() +
           (widget->objectName().isEmpty() ? "" : "#" + widget->objectName());
}

bool iconFailsToLoad(const QIcon& icon)
{
    return !icon.isNull() && icon.pixmap(16, 16).isNull();
}

// The widths a tree's columns need for the rows it shows (at most the first few hundred).
QList<int> neededColumnWidths(const QTreeWidget* tree)
{
    QList<int> widths(tree->columnCount(), 0);
    const QFontMetrics metrics(tree->font());
    const int icon = tree->iconSize().width() > 0 ? tree->iconSize().width() : 16;
    int rows = 0;
    std::function<void(QTreeWidgetItem*, int)> visit = [&](QTreeWidgetItem* item, int depth) {
        if (++rows > 300 || item->isHidden())
            return;
        for (int column = 0; column < tree->columnCount(); ++column)
        {
            int width = metrics.horizontalAdvance(item->text(column)) + 12;
            if (!item->icon(column).isNull())
                width += icon + 4;
            if (column == 0)
                width += tree->indentation() * (depth + (tree->rootIsDecorated() ? 1 : 0));
            widths[column] = std::max(widths[column], width);
        }
        if (item->isExpanded())
        {
            for (int i = 0; i < item->childCount(); ++i)
                visit(item->child(i), depth + 1);
        }
    };
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        visit(tree->topLevelItem(i), 0);
    return widths;
}

// What a look at |window| would call broken: icons that do not load, texts cut short although the
// window has the room for them.
QStringList visibleFaults(QWidget* window)
{
    QStringList faults;
    if (window->isWindow() && window->windowIcon().pixmap(16, 16).isNull())
        faults.append(describe(window) + ": no window icon");

    for (QAction* action : window->findChildren<QAction*>())
    {
        if (iconFailsToLoad(action->icon()))
            faults.append(describe(window) + ": the icon of \"" + action->text() + "\" does not load");
    }
    for (QToolBar* bar : window->findChildren<QToolBar*>())
    {
        for (QAction* action : bar->actions())
        {
            if (!action->isSeparator() && action->icon().isNull())
                faults.append(describe(bar) + ": \"" + action->text() + "\" has no icon");
        }
    }

    const int room = window->width();
    for (QLabel* label : window->findChildren<QLabel*>())
    {
        if (!label->isVisibleTo(window) || label->wordWrap() || label->text().isEmpty())
            continue;
        const int needed = label->minimumSizeHint().width();
        if (needed > label->width() + 1 && needed <= room)
            faults.append(describe(label) + ": \"" + label->text() + "\" is cut");
    }
    for (QLineEdit* edit : window->findChildren<QLineEdit*>())
    {
        if (!edit->isVisibleTo(window) || !edit->text().isEmpty() || edit->placeholderText().isEmpty())
            continue;
        const int needed = edit->fontMetrics().horizontalAdvance(edit->placeholderText()) + 8;
        if (needed > edit->width() && needed <= room)
            faults.append(describe(edit) + ": the hint \"" + edit->placeholderText() + "\" is cut");
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
    {
        if (!button->isVisibleTo(window) || button->text().isEmpty())
            continue;
        if (iconFailsToLoad(button->icon()))
            faults.append(describe(button) + ": the icon of \"" + button->text() + "\" does not load");
        const int needed = button->sizeHint().width();
        if (needed > button->width() + 1 && needed <= room)
            faults.append(describe(button) + ": \"" + button->text() + "\" is cut");
    }
    for (QTabBar* bar : window->findChildren<QTabBar*>())
    {
        if (!bar->isVisibleTo(window))
            continue;
        for (int i = 0; i < bar->count(); ++i)
        {
            QString text = bar->tabText(i);
            text.remove(QRegularExpression("&(?!&)"));
            int needed = bar->fontMetrics().horizontalAdvance(text) + 8;
            if (!bar->tabIcon(i).isNull())
                needed += bar->iconSize().width() + 4;
            if (bar->tabRect(i).width() < needed)
                faults.append(describe(bar) + ": the tab \"" + bar->tabText(i) + "\" is cut");
        }
    }
    for (QTreeWidget* tree : window->findChildren<QTreeWidget*>())
    {
        if (!tree->isVisibleTo(window))
            continue;
        const QList<int> needed = neededColumnWidths(tree);
        int total = 0;
        for (int column = 0; column < needed.size(); ++column)
        {
            if (!tree->isColumnHidden(column))
                total += needed[column];
        }
        // Columns the user would have to widen although the window has the room for all of them.
        const int frame = tree->width() - tree->viewport()->width();
        for (int column = 0; column < needed.size() && total + frame <= room; ++column)
        {
            if (!tree->isColumnHidden(column) && tree->header()->sectionSize(column) < needed[column] &&
                !(column == needed.size() - 1 && tree->header()->stretchLastSection()))
            {
                faults.append(describe(tree) + ": column " + QString::number(column) + " cuts its texts");
            }
        }
        std::function<void(QTreeWidgetItem*)> visit = [&](QTreeWidgetItem* item) {
            for (int column = 0; column < tree->columnCount(); ++column)
            {
                if (iconFailsToLoad(item->icon(column)))
                    faults.append(describe(tree) + ": the icon of \"" + item->text(0) + "\" does not load");
            }
            for (int i = 0; i < item->childCount(); ++i)
                visit(item->child(i));
        };
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            visit(tree->topLevelItem(i));
    }
    return faults;
}

proto::user::ServiceToUser routerConnected()
{
    proto::user::ServiceToUser message;
    message.mutable_router_state()->set_state(proto::user::RouterState::CONNECTED);
    return message;
}

proto::user::ServiceToUser credentials()
{
    proto::user::ServiceToUser message;
    message.mutable_credentials()->set_host_id(123456789);
    message.mutable_credentials()->set_password("004217");
    return message;
}

proto::user::ServiceToUser desktopConsole()
{
    proto::user::ServiceToUser message;
    proto::user::ConnectEvent* event = message.mutable_connect_event();
    event->set_client_id(7);
    event->set_computer_name("office-pc");
    event->set_display_name("alice");
    event->set_session_type(proto::peer::SESSION_TYPE_DESKTOP);
    return message;
}

class InterfaceScreenshotsTest : public testing::TestWithParam<const char*>
{
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(ensureTrayDesktop(&error)) << error;
        ASSERT_TRUE(settings_dir_.isValid());
        useSettingsDirectory(settings_dir_.path());
        trayTestDatabase();
        application_ = base::GuiApplication::instance();
        ASSERT_TRUE(application_);
        // As the tray application starts: its logo on every window.
        QApplication::setWindowIcon(QIcon(":/img/telvo.ico"));
        application_->setLocale(GetParam());
        QApplication::installTranslator(&recorder_);
    }

    void TearDown() override
    {
        QApplication::removeTranslator(&recorder_);
        if (application_)
            application_->setLocale("en");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Shows |widget|, keeps its picture as "<name>_<language>" and reports what looks broken.
    void look(QWidget* widget, const QString& name)
    {
        if (!widget->isVisible())
        {
            ASSERT_TRUE(test::showAndWait(widget)) << name.toStdString();
        }
        QCoreApplication::processEvents();
        keepScreenshot(widget, name + "_" + GetParam());
        for (const QString& fault : visibleFaults(widget))
            ADD_FAILURE() << GetParam() << ": " << name.toStdString() << ": " << fault.toStdString();
    }

    QTemporaryDir settings_dir_;
    base::GuiApplication* application_ = nullptr;
    RecordingTranslator recorder_;
};

TEST_P(InterfaceScreenshotsTest, EveryWindowShowsWholeTextsFromTheCataloguesAndItsIcons)
{
    // The host window with its tray, linked to a service, and the panel of a connected console.
    TrayServiceLink link;
    ASSERT_TRUE(link.isListening());
    {
        HostWindow window(link.worker(), nullptr);
        ASSERT_TRUE(test::showAndWait(&window));
        window.connectToService();
        ASSERT_TRUE(link.waitConnected());
        link.send(routerConnected());
        link.send(credentials());
        ASSERT_TRUE(test::processEventsUntil(
            [&] { return window.findChild<QLineEdit*>("edit_password")->text() == "004 217"; }, 30s));
        look(&window, "host_window");
        keepScreenScreenshot(QString("tray_") + GetParam());

        link.send(desktopConsole());
        NotifierWindow* notifier = nullptr;
        ASSERT_TRUE(test::processEventsUntil(
            [&] {
                for (QWidget* widget : QApplication::topLevelWidgets())
                {
                    if (auto* panel = qobject_cast<NotifierWindow*>(widget); panel && panel->isVisible())
                        notifier = panel;
                }
                return notifier != nullptr;
            },
            30s));
        look(notifier, "notifier");
    }

    proto::user::ConfirmationRequest request;
    request.set_id(1);
    request.set_timeout(30000);
    request.set_user_name("alice");
    request.set_computer_name("office-pc");
    request.set_session_type(proto::peer::SESSION_TYPE_DESKTOP);
    {
        ConnectConfirmDialog confirmation(request);
        look(&confirmation, "confirmation_dialog");
    }

    {
        ConfigDialog settings;
        auto* tabs = settings.findChild<QTabWidget*>("tab_bar");
        ASSERT_TRUE(tabs);
        ASSERT_TRUE(test::showAndWait(&settings));
        for (int i = 0; i < tabs->count(); ++i)
        {
            tabs->tabBar()->setCurrentIndex(i);
            look(&settings, "settings_tab" + QString::number(i + 1));
        }
    }

    {
        common::ChatWidget chat;
        look(&chat, "chat");
    }

    {
        // The viewer of this machine's own system information, as the tray's window shows it.
        const SystemInfoCollector collector;
        common::SysInfoView viewer;
        QObject::connect(&viewer, &common::SysInfoView::sig_systemInfoRequest, &viewer,
                         [&](const proto::system_info::SystemInfoRequest& query) {
                             viewer.onSystemInfo(collector.collect(query));
                         });
        viewer.resize(900, 600);
        ASSERT_TRUE(test::showAndWait(&viewer));
        viewer.onRefresh();
        auto* categories = viewer.findChild<QTreeWidget*>("tree_category");
        ASSERT_TRUE(categories);
        categories->expandAll();
        look(&viewer, "system_information");
    }

    {
        common::AboutDialog about("Telvo Host");
        look(&about, "about_dialog");
    }

    {
        common::UpdateDialog update("https://127.0.0.1:9", QByteArray(), "stable", "telvo-host",
                                    common::UpdateDialog::CHECK_AND_ASK);
        look(&update, "update_dialog");
    }

    // Each text the windows looked up is one the catalogues hold.
    QSet<QString> held;
    const QStringList files = catalogueFiles();
    ASSERT_FALSE(files.isEmpty());
    for (const CatalogueMessage& message : readCatalogue(files.first()))
        held.insert(messageKey(message));
    for (const QString& key : recorder_.lookups() - held)
        ADD_FAILURE() << GetParam() << ": no catalogue holds " << key.toStdString();
}

TEST(ThemeIconsTest, EveryStockImageHasAnIconInTheFallbackTheme)
{
    std::string error;
    ASSERT_TRUE(ensureTrayDesktop(&error)) << error;
    for (const QString& file : QDir(":/img").entryList({ "*.svg" }))
    {
        // The product's own images are its logo.
        if (file.startsWith("telvo"))
            continue;
        const QString resource = ":/img/" + file;
        EXPECT_FALSE(base::availableThemeIconName(resource).isEmpty())
            << resource.toStdString() << ": " << base::themeIconNames(resource).join(", ").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, InterfaceScreenshotsTest, testing::Values("en", "de", "he", "fa"));

} // namespace
} // namespace host
