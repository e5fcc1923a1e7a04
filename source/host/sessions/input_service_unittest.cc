#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <signal.h>
#include <unistd.h>

#include <memory>
#include <vector>

#include "host/desktop/gsettings_test_support.h"
#include "host/sessions/desktop_session_service_test_support.h"
#include "proto/desktop_control.pb.h"
#include "proto/desktop_input.pb.h"
#include "proto/desktop_video.pb.h"
#include "testing/x11_test_support.h"

// Last: Xlib's macros clash with Qt's names.
#include <X11/Xlib.h>

namespace host {
namespace {

using namespace std::chrono_literals;

const QSize kScreen = X11DesktopSessionServiceTest::kScreenSize;
constexpr uint32_t kUsbA = 0x070004;
constexpr int kKeycodeA = 38;

proto::control::ClientToHost capabilities()
{
    proto::control::ClientToHost message;
    proto::control::Capabilities_Flag* flag = message.mutable_capabilities()->add_flag();
    flag->set_name("vp8");
    flag->set_value(true);
    return message;
}

proto::control::ClientToHost config(bool wallpaper)
{
    proto::control::ClientToHost message;
    message.mutable_config()->set_wallpaper(wallpaper);
    message.mutable_config()->set_effects(true);
    return message;
}

proto::input::ClientToHost key(uint32_t usb_keycode, bool pressed)
{
    proto::input::ClientToHost message;
    message.mutable_key()->set_usb_keycode(usb_keycode);
    message.mutable_key()->set_flags(pressed ? proto::input::KeyEvent::PRESSED : 0);
    return message;
}

proto::input::ClientToHost mouse(int x, int y, uint32_t mask)
{
    proto::input::ClientToHost message;
    message.mutable_mouse()->set_x(x);
    message.mutable_mouse()->set_y(y);
    message.mutable_mouse()->set_mask(mask);
    return message;
}

// The size of the pictures a console received last.
QSize lastPictureSize(ConsoleProgram& console)
{
    QSize size;
    for (const proto::video::HostToClient& message : receivedOn<proto::video::HostToClient>(console, 3))
    {
        if (message.packet().has_format())
        {
            size = QSize(message.packet().format().video_rect().width(),
                         message.packet().format().video_rect().height());
        }
    }
    return size;
}

// The next key or button event that a window of the test's own hears, serving the test thread's
// events meanwhile (the output of the service and the console); type 0 when none came.
XEvent nextInputEvent(testing_support::XInputWindow& window)
{
    XEvent event {};
    if (!waitUntil([&] { return window.takeInputEvent(&event); }))
        event.type = 0;
    return event;
}

// The desktop agent of an X11 session on Xvfb, started by the real service for a scripted console.
using InputServiceTest = X11DesktopSessionServiceTest;

// A key and a click of the console arrive in the session, the click where the console's
// down-scaled picture shows it.
TEST_F(InputServiceTest, KeysAndClicksOfTheConsoleReachAnotherClient)
{
    testing_support::XInputWindow window(client_.get(), kScreen);
    ServiceChild service(environment(), executable_);
    ASSERT_TRUE(service.waitStarted()) << service.log().toStdString();

    ConsoleProgram console(port_, "desktop", kPassword);
    ASSERT_TRUE(console.waitForLine("authenticated")) << console.output().toStdString();
    console.write("send 1 " + hexOf(capabilities()));
    console.write("send 1 " + hexOf(config(true)));
    ASSERT_TRUE(waitUntil([&] { return lastPictureSize(console) == kScreen; })) << agentLog().toStdString();
    proto::video::ClientToHost preferred_size;
    preferred_size.mutable_preferred_size()->set_width(kScreen.width() / 2);
    preferred_size.mutable_preferred_size()->set_height(kScreen.height() / 2);
    console.write("send 3 " + hexOf(preferred_size));
    ASSERT_TRUE(waitUntil([&] { return lastPictureSize(console) == kScreen / 2; }))
        << agentLog().toStdString();

    console.write("send 5 " + hexOf(key(kUsbA, true)));
    console.write("send 5 " + hexOf(key(kUsbA, false)));
    XEvent event = nextInputEvent(window);
    ASSERT_EQ(event.type, KeyPress) << agentLog().toStdString();
    EXPECT_EQ(event.xkey.keycode, static_cast<unsigned>(kKeycodeA));
    event = nextInputEvent(window);
    ASSERT_EQ(event.type, KeyRelease);

    // Half the size: the picture's (150, 100) is the screen's (300, 200).
    console.write("send 5 " + hexOf(mouse(150, 100, proto::input::MouseEvent::LEFT_BUTTON)));
    console.write("send 5 " + hexOf(mouse(150, 100, 0)));
    event = nextInputEvent(window);
    ASSERT_EQ(event.type, ButtonPress) << agentLog().toStdString();
    EXPECT_EQ(event.xbutton.button, 1u);
    EXPECT_EQ(event.xbutton.x, 300);
    EXPECT_EQ(event.xbutton.y, 200);
    event = nextInputEvent(window);
    ASSERT_EQ(event.type, ButtonRelease);

    console.write("close");
    ASSERT_TRUE(console.waitForEnd());
    ASSERT_TRUE(service.stop()) << service.log().toStdString();
}

// The session user's GNOME wallpaper goes while a console that asks so watches, and comes back
// when it leaves; an agent killed in between loses nothing: the next one puts it back first.
TEST_F(InputServiceTest, TheWallpaperGoesWhileWatchedAndComesBackAlsoAfterTheAgentWasKilled)
{
    constexpr char kSchema[] = "org.gnome.desktop.background";
    constexpr char kKey[] = "picture-options";
    UserGsettings settings(login_.uid());
    ASSERT_TRUE(settings.ready());
    settings.set(kSchema, kKey, "stretched");
    testing_support::UserProcess shell(login_.uid(), QStringList(), std::map<QString, QString>(),
                                       "gnome-shell");
    ASSERT_TRUE(shell.ready());

    QProcessEnvironment service_environment = environment();
    service_environment.insert(UserGsettings::kBackendVariable, UserGsettings::kBackend);
    service_environment.insert(UserGsettings::kConfigVariable, settings.configHome());
    ServiceChild service(service_environment, executable_);
    ASSERT_TRUE(service.waitStarted()) << service.log().toStdString();

    ConsoleProgram console(port_, "desktop", kPassword);
    ASSERT_TRUE(console.waitForLine("authenticated")) << console.output().toStdString();
    console.write("send 1 " + hexOf(capabilities()));
    console.write("send 1 " + hexOf(config(false)));
    ASSERT_TRUE(waitUntil([&] { return settings.get(kSchema, kKey) == "'none'"; }))
        << agentLog().toStdString();

    ASSERT_EQ(agentPids().size(), 1);
    ASSERT_EQ(::kill(agentPids().first(), SIGKILL), 0);
    // The next agent restores before it serves the console, which then has it hidden again.
    ASSERT_TRUE(waitUntil([&] { return agentLog().contains("GNOME wallpaper restored"); }))
        << agentLog().toStdString();
    ASSERT_TRUE(waitUntil([&] { return agentLog().count("GNOME wallpaper disabled") == 2; }))
        << agentLog().toStdString();
    EXPECT_EQ(settings.get(kSchema, kKey), "'none'");

    console.write("close");
    ASSERT_TRUE(console.waitForEnd());
    EXPECT_TRUE(waitUntil([&] { return settings.get(kSchema, kKey) == "'stretched'"; }))
        << agentLog().toStdString();
    ASSERT_TRUE(service.stop()) << service.log().toStdString();
}

} // namespace
} // namespace host
