#include "testing/x11_test_support.h"

#include <QProcess>

#include <poll.h>

#include <bit>

#include <gtest/gtest.h>

// Last: Xlib's macros clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace testing_support {

ScopedDisplayVariable::ScopedDisplayVariable(const QString& display)
{
    if (qEnvironmentVariableIsSet("DISPLAY"))
        previous_ = qgetenv("DISPLAY");
    qputenv("DISPLAY", display.toLocal8Bit());
}

ScopedDisplayVariable::~ScopedDisplayVariable()
{
    if (previous_)
        qputenv("DISPLAY", *previous_);
    else
        qunsetenv("DISPLAY");
}

XTestClient::XTestClient(const QString& display) : display_(XOpenDisplay(display.toLocal8Bit().constData()))
{
}

XTestClient::~XTestClient()
{
    if (display_)
        XCloseDisplay(display_);
}

unsigned long XTestClient::root() const
{
    return DefaultRootWindow(display_);
}

void XTestClient::fillRootRect(const QRect& rect, uint32_t rgb)
{
    GC gc = XCreateGC(display_, root(), 0, nullptr);
    XSetForeground(display_, gc, rgb);
    XFillRectangle(display_, root(), gc, rect.x(), rect.y(), static_cast<unsigned>(rect.width()),
                   static_cast<unsigned>(rect.height()));
    XFreeGC(display_, gc);
    XSync(display_, False);
}

std::vector<uint32_t> XTestClient::rootPixels(const QRect& rect)
{
    std::vector<uint32_t> pixels;
    XImage* image = XGetImage(display_, root(), rect.x(), rect.y(), static_cast<unsigned>(rect.width()),
                              static_cast<unsigned>(rect.height()), AllPlanes, ZPixmap);
    if (!image)
        return pixels;
    pixels.reserve(static_cast<size_t>(rect.width()) * static_cast<size_t>(rect.height()));
    const auto channel = [](unsigned long pixel, unsigned long mask) {
        if (!mask)
            return 0u;
        // The channel's top eight bits, narrower channels left-aligned.
        const int shift = std::countr_zero(mask);
        const int bits = std::popcount(mask);
        const unsigned long value = (pixel & mask) >> shift;
        return static_cast<unsigned>(bits >= 8 ? value >> (bits - 8) : value << (8 - bits));
    };
    for (int y = 0; y < rect.height(); ++y)
    {
        for (int x = 0; x < rect.width(); ++x)
        {
            const unsigned long pixel = XGetPixel(image, x, y);
            pixels.push_back((channel(pixel, image->red_mask) << 16) |
                             (channel(pixel, image->green_mask) << 8) | channel(pixel, image->blue_mask));
        }
    }
    XDestroyImage(image);
    return pixels;
}

void XTestClient::warpPointer(const QPoint& root_position)
{
    XWarpPointer(display_, None, root(), 0, 0, 0, 0, root_position.x(), root_position.y());
    XSync(display_, False);
}

XInputWindow::XInputWindow(XTestClient* client, const QSize& size) : display_(client->display())
{
    window_ = XCreateSimpleWindow(display_, client->root(), 0, 0, static_cast<unsigned>(size.width()),
                                  static_cast<unsigned>(size.height()), 0, 0, 0);
    XSelectInput(display_, window_,
                 KeyPressMask | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask | StructureNotifyMask);
    XMapWindow(display_, window_);
    XEvent event;
    do
    {
        XNextEvent(display_, &event);
    } while (event.type != MapNotify);
    XSetInputFocus(display_, window_, RevertToParent, CurrentTime);
    XSync(display_, False);
}

XInputWindow::~XInputWindow()
{
    XDestroyWindow(display_, window_);
    XSync(display_, True);
}

bool XInputWindow::takeInputEvent(XEvent* event)
{
    while (XPending(display_))
    {
        XNextEvent(display_, event);
        if (event->type == KeyPress || event->type == KeyRelease || event->type == ButtonPress ||
            event->type == ButtonRelease)
        {
            return true;
        }
    }
    return false;
}

bool XInputWindow::waitForInputEvent(XEvent* event, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!takeInputEvent(event))
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd fd { ConnectionNumber(display_), POLLIN, 0 };
        if (left.count() <= 0 || poll(&fd, 1, static_cast<int>(left.count())) <= 0)
            return false;
    }
    return true;
}

std::optional<QByteArray> runXTool(const QString& display, const QString& program,
                                   const QStringList& arguments, const QByteArray& input)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForStarted(30000))
    {
        ADD_FAILURE() << program.toStdString() << " did not start (is its package installed?)";
        return std::nullopt;
    }
    if (!input.isEmpty())
    {
        process.write(input);
        process.waitForBytesWritten(30000);
    }
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
    {
        process.kill();
        process.waitForFinished(5000);
        return std::nullopt;
    }
    return process.readAllStandardOutput();
}

std::unique_ptr<XvfbServer> startXvfb(const QStringList& arguments, const QString& geometry)
{
    auto server = std::make_unique<XvfbServer>();
    server->setScreenGeometry(geometry);
    server->addArguments(arguments);
    server->start();
    return server;
}

XvfbServer* XvfbTest::xvfb_ = nullptr;

// static
void XvfbTest::SetUpTestSuite()
{
    xvfb_ = startXvfb().release();
}

// static
void XvfbTest::TearDownTestSuite()
{
    delete xvfb_;
    xvfb_ = nullptr;
}

void XvfbTest::SetUp()
{
    ASSERT_TRUE(xvfb_->ready()) << xvfb_->error();
    display_ = std::make_unique<ScopedDisplayVariable>(xvfb_->displayName());
    client_ = std::make_unique<XTestClient>(xvfb_->displayName());
    ASSERT_TRUE(client_->isOpen()) << "cannot open " << xvfb_->displayName().toStdString();
}

void XvfbTest::TearDown()
{
    client_.reset();
    display_.reset();
}

} // namespace testing_support
