#include "host/linux/shared_x_display.h"

#include <gtest/gtest.h>

#include <QList>

#include "host/linux/x_error_trap.h"
#include "testing/x11_test_support.h"

// Last: Xlib's macros clash with Qt's names.
#include <X11/Xlib.h>

namespace host {
namespace {

class RecordingHandler : public SharedXDisplay::XEventHandler
{
public:
    RecordingHandler(QList<int>* calls, int id, bool consume) : calls_(calls), id_(id), consume_(consume) {}

    bool handleXEvent(const XEvent& /* event */) override
    {
        calls_->append(id_);
        return consume_;
    }

private:
    QList<int>* calls_;
    const int id_;
    const bool consume_;
};

class SharedXDisplayTest : public testing_support::XvfbTest
{
protected:
    void SetUp() override
    {
        testing_support::XvfbTest::SetUp();
        display_ = SharedXDisplay::createDefault();
        ASSERT_TRUE(display_);
        window_ = XCreateSimpleWindow(display_->display(), DefaultRootWindow(display_->display()), 0, 0, 1, 1,
                                      0, 0, 0);
    }

    // Delivered to this connection, which created the window.
    void sendClientMessage()
    {
        XEvent event {};
        event.xclient.type = ClientMessage;
        event.xclient.window = window_;
        event.xclient.format = 32;
        XSendEvent(display_->display(), window_, False, 0, &event);
        XSync(display_->display(), False);
    }

    std::shared_ptr<SharedXDisplay> display_;
    Window window_ = 0;
};

TEST_F(SharedXDisplayTest, HandlersInOrderUntilConsumed)
{
    QList<int> calls;
    RecordingHandler declines(&calls, 1, false);
    RecordingHandler consumes(&calls, 2, true);
    RecordingHandler never(&calls, 3, true);

    // An event without handlers is taken off the queue.
    sendClientMessage();
    display_->processPendingXEvents();
    EXPECT_EQ(XPending(display_->display()), 0);

    display_->addEventHandler(ClientMessage, &declines);
    display_->addEventHandler(ClientMessage, &declines);
    display_->addEventHandler(ClientMessage, &consumes);
    display_->addEventHandler(ClientMessage, &never);
    sendClientMessage();
    display_->processPendingXEvents();
    EXPECT_EQ(calls, QList<int>({ 1, 1, 2 }));

    // One removal takes both entries; removing what is not there changes nothing.
    calls.clear();
    display_->removeEventHandler(ClientMessage, &declines);
    display_->removeEventHandler(ConfigureNotify, &declines);
    sendClientMessage();
    display_->processPendingXEvents();
    EXPECT_EQ(calls, QList<int>({ 2 }));

    calls.clear();
    display_->removeEventHandler(ClientMessage, &consumes);
    display_->removeEventHandler(ClientMessage, &never);
    sendClientMessage();
    display_->processPendingXEvents();
    display_->processPendingXEvents();
    EXPECT_TRUE(calls.isEmpty());
}

// A handler that sends an event while it runs: that one waits for the next pump.
class ResendingHandler : public SharedXDisplay::XEventHandler
{
public:
    explicit ResendingHandler(std::function<void()> send) : send_(std::move(send)) {}
    bool handleXEvent(const XEvent& /* event */) override
    {
        ++calls;
        if (calls == 1)
            send_();
        return true;
    }
    int calls = 0;

private:
    std::function<void()> send_;
};

TEST_F(SharedXDisplayTest, LaterEventsWaitForTheNextPump)
{
    ResendingHandler handler([this] { sendClientMessage(); });
    display_->addEventHandler(ClientMessage, &handler);
    sendClientMessage();
    display_->processPendingXEvents();
    EXPECT_EQ(handler.calls, 1);
    display_->processPendingXEvents();
    EXPECT_EQ(handler.calls, 2);
    display_->removeEventHandler(ClientMessage, &handler);
}

TEST_F(SharedXDisplayTest, EventTypeNames)
{
    EXPECT_STREQ(SharedXDisplay::eventTypeToString(KeyPress), "KeyPress");
    EXPECT_STREQ(SharedXDisplay::eventTypeToString(ConfigureNotify), "ConfigureNotify");
    EXPECT_STREQ(SharedXDisplay::eventTypeToString(GenericEvent), "GenericEvent");
    EXPECT_STREQ(SharedXDisplay::eventTypeToString(1), "Unknown");
    EXPECT_STREQ(SharedXDisplay::eventTypeToString(GenericEvent + 1), "Unknown");
}

int g_previous_handler_calls = 0;
int countingHandler(Display*, XErrorEvent*)
{
    ++g_previous_handler_calls;
    return 0;
}

TEST_F(SharedXDisplayTest, ErrorTrapKeepsTheLastCodeAndRestoresTheHandler)
{
    Display* display = display_->display();
    g_previous_handler_calls = 0;
    XErrorHandler previous = XSetErrorHandler(&countingHandler);

    {
        XErrorTrap trap(display);
        XWindowAttributes attributes;
        XGetWindowAttributes(display, window_, &attributes);
        EXPECT_EQ(trap.lastErrorAndDisable(), 0);
    }
    {
        XErrorTrap trap(display);
        // BadWindow (3), then BadPixmap (4).
        XWindowAttributes attributes;
        XGetWindowAttributes(display, 0x7ffffff, &attributes);
        XFreePixmap(display, 0x7fffffe);
        XSync(display, False);
        EXPECT_EQ(trap.lastErrorAndDisable(), BadPixmap);
    }
    {
        // Destroyed while enabled: the previous handler is back afterwards.
        XErrorTrap trap(display);
        XFreePixmap(display, 0x7fffffe);
        XSync(display, False);
    }
    EXPECT_EQ(g_previous_handler_calls, 0);
    XFreePixmap(display, 0x7fffffe);
    XSync(display, False);
    EXPECT_EQ(g_previous_handler_calls, 1);

    XSetErrorHandler(previous);
}

TEST(SharedXDisplayOpenTest, UnknownDisplay)
{
    EXPECT_FALSE(SharedXDisplay::create(":4998"));
}

} // namespace
} // namespace host
