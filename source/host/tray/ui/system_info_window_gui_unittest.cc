#include "host/tray/ui/system_info_window.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

#include "base/application/gui_application.h"
#include "host/service/workers/sys_info_worker.h"
#include "host/tray/ui/tray_desktop_gui_test_support.h"
#include "testing/widgets/widget_application.h"

namespace host {
namespace {

class SystemInfoWindowTest : public testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(ensureTrayDesktop(&error)) << error;
        ASSERT_TRUE(settings_dir_.isValid());
        useSettingsDirectory(settings_dir_.path());
        base::GuiApplication* application = base::GuiApplication::instance();
        ASSERT_TRUE(application);
        // The window asks this worker; the test program never runs the workers, so no reply comes
        // and the pages stay as the window lays them out.
        if (!application->findWorker<SysInfoWorker>())
            application->addWorker(std::make_unique<SysInfoWorker>());
    }

    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Why the categories or the page of |window| cannot be seen; empty when both can.
    static std::string hiddenPane(SystemInfoWindow* window)
    {
        auto* splitter = window->findChild<QSplitter*>("splitter");
        auto* categories = window->findChild<QTreeWidget*>("tree_category");
        auto* page = window->findChild<QWidget*>("widget");
        if (!splitter || !categories || !page)
            return "the viewer has no splitter, category list or page";
        const int room = splitter->width();
        const std::string sizes = std::to_string(categories->width()) + " and " +
                                  std::to_string(page->width()) + " of " + std::to_string(room);
        // The longest category name shows whole when the window has the room for it.
        const int needed = static_cast<QAbstractItemView*>(categories)->sizeHintForColumn(0);
        if (categories->width() < std::min(needed, room / 2))
            return "the category list is too narrow: " + sizes;
        if (page->width() < room / 4)
            return "the page is hidden: " + sizes;
        return std::string();
    }

    // The user drags the divider between the categories and the page |by| pixels to the right.
    static void dragDivider(SystemInfoWindow* window, int by)
    {
        auto* splitter = window->findChild<QSplitter*>("splitter");
        ASSERT_TRUE(splitter);
        QWidget* handle = splitter->handle(1);
        const QPointF from = handle->rect().center();
        const QPointF to = from + QPointF(by, 0);
        auto send = [&](QEvent::Type type, const QPointF& at, Qt::MouseButtons buttons) {
            QMouseEvent event(type, at, handle->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
            QApplication::sendEvent(handle, &event);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::NoButton);
        QCoreApplication::processEvents();
    }

    QTemporaryDir settings_dir_;
};

// What the window saves on closing brings back both panes on every later opening, also after the
// user dragged the divider far to one side.
TEST_F(SystemInfoWindowTest, EveryOpeningShowsTheCategoriesAndThePage)
{
    for (int opening = 1; opening <= 3; ++opening)
    {
        SCOPED_TRACE(opening);
        auto window = std::make_unique<SystemInfoWindow>();
        ASSERT_TRUE(test::showAndWait(window.get()));
        EXPECT_EQ(hiddenPane(window.get()), "");
        if (opening == 2)
        {
            // As far as it goes: the page narrows but does not collapse.
            dragDivider(window.get(), window->width());
            EXPECT_GT(window->findChild<QWidget*>("widget")->width(), 0);
        }
        window->close();
    }
}

// On a screen of a larger scale the window gets fewer pixels than it saved: the page keeps its room.
TEST_F(SystemInfoWindowTest, AScaleChangeKeepsBothPanes)
{
    {
        SystemInfoWindow window;
        ASSERT_TRUE(test::showAndWait(&window));
        window.resize(1000, 700);
        QCoreApplication::processEvents();
        // The categories take all the user gave them at the larger size.
        dragDivider(&window, 700 / 2);
        window.close();
    }
    // 1024x768 at scale 2: what remains for the window within 512x384.
    SystemInfoWindow window;
    ASSERT_TRUE(test::showAndWait(&window));
    window.resize(496, 336);
    QCoreApplication::processEvents();
    EXPECT_EQ(hiddenPane(&window), "");
}

} // namespace
} // namespace host
