#ifndef TESTING_X11_TEST_SUPPORT_H
#define TESTING_X11_TEST_SUPPORT_H

#include <QByteArray>
#include <QRect>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "testing/xvfb_server.h"

typedef struct _XDisplay Display;
typedef union _XEvent XEvent;

namespace testing_support {

// Points DISPLAY at a display for the life of the object.
class ScopedDisplayVariable
{
public:
    explicit ScopedDisplayVariable(const QString& display);
    ~ScopedDisplayVariable();

private:
    std::optional<QByteArray> previous_;
};

// An X client of the test's own, on a connection apart from the code under test.
class XTestClient
{
public:
    explicit XTestClient(const QString& display);
    ~XTestClient();

    XTestClient(const XTestClient&) = delete;
    XTestClient& operator=(const XTestClient&) = delete;

    bool isOpen() const { return display_ != nullptr; }
    Display* display() const { return display_; }
    unsigned long root() const;

    // Fills a rectangle of the root window and waits until the server has drawn it.
    void fillRootRect(const QRect& rect, uint32_t rgb);
    // The root window's pixels as 0xRRGGBB values, row by row, read with XGetImage.
    std::vector<uint32_t> rootPixels(const QRect& rect);
    void warpPointer(const QPoint& root_position);

private:
    Display* display_ = nullptr;
};

// A focused window of an X client of the test's own over the top-left |size| of the screen,
// hearing keys and buttons: what an application of the user's desktop would be told.
class XInputWindow
{
public:
    XInputWindow(XTestClient* client, const QSize& size);
    ~XInputWindow();

    XInputWindow(const XInputWindow&) = delete;
    XInputWindow& operator=(const XInputWindow&) = delete;

    // The next key or button event that has arrived; false when none has yet.
    bool takeInputEvent(XEvent* event);
    // The next key or button event, waiting at most |timeout|; false when none came.
    bool waitForInputEvent(XEvent* event, std::chrono::milliseconds timeout = std::chrono::seconds(10));

private:
    Display* display_;
    unsigned long window_ = 0;
};

// Runs an X utility (xrandr, xclip, xdotool ...) against a display; its standard output, or
// nothing when it failed.
std::optional<QByteArray> runXTool(const QString& display, const QString& program,
                                   const QStringList& arguments, const QByteArray& input = QByteArray());

// An Xvfb with the given extra arguments and screen geometry, started; failed with the reason.
std::unique_ptr<XvfbServer> startXvfb(const QStringList& arguments = {},
                                      const QString& geometry = "1024x768x24");

// A test suite that shares one Xvfb among its tests, with DISPLAY pointing at it during each test.
class XvfbTest : public testing::Test
{
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    static XvfbServer* xvfb() { return xvfb_; }
    XTestClient* client() const { return client_.get(); }

private:
    static XvfbServer* xvfb_;
    std::unique_ptr<ScopedDisplayVariable> display_;
    std::unique_ptr<XTestClient> client_;
};

} // namespace testing_support

#endif // TESTING_X11_TEST_SUPPORT_H
