#include "host/desktop/capture/x_window_util.h"

#include <gtest/gtest.h>

#include <QProcess>

#include "host/desktop/capture/desktop_resizer.h"
#include "testing/x11_test_support.h"

// Last: Xlib's macros clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace host {
namespace {

class XWindowUtilTest : public testing_support::XvfbTest
{
protected:
    Atom atom(const char* name) { return XInternAtom(client()->display(), name, False); }

    // Sets the protocols, runs the utility in an application of the platform, reads them back.
    std::vector<Atom> afterRemoval(const std::vector<Atom>& protocols, const char* platform = "xcb")
    {
        Display* display = client()->display();
        const Window window = XCreateSimpleWindow(display, client()->root(), 0, 0, 10, 10, 0, 0, 0);
        XChangeProperty(display, window, atom("WM_PROTOCOLS"), XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(protocols.data()),
                        static_cast<int>(protocols.size()));
        XSync(display, False);

        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", platform);
        environment.insert("DISPLAY", xvfb()->displayName());
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(TELVO_TEST_CHILDREN_DIR "/host_window_util_child", { QString::number(window) });
        EXPECT_TRUE(child.waitForFinished(30000));
        EXPECT_EQ(child.exitCode(), 0);

        Atom type = None;
        int format = 0;
        unsigned long items = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        std::vector<Atom> result;
        XGetWindowProperty(display, window, atom("WM_PROTOCOLS"), 0, 64, False, AnyPropertyType, &type,
                           &format, &items, &after, &data);
        EXPECT_EQ(type, XA_ATOM);
        if (data)
        {
            const unsigned long* atoms = reinterpret_cast<const unsigned long*>(data);
            result.assign(atoms, atoms + items);
            XFree(data);
        }
        XDestroyWindow(display, window);
        return result;
    }
};

TEST_F(XWindowUtilTest, TakeFocusGoes)
{
    const Atom take_focus = atom("WM_TAKE_FOCUS");
    const Atom delete_window = atom("WM_DELETE_WINDOW");
    const Atom ping = atom("_NET_WM_PING");

    EXPECT_EQ(afterRemoval({ delete_window, take_focus }), std::vector<Atom>({ delete_window }));
    EXPECT_EQ(afterRemoval({ take_focus, ping, take_focus }), std::vector<Atom>({ ping }));
    EXPECT_EQ(afterRemoval({ take_focus }), std::vector<Atom>());
    EXPECT_EQ(afterRemoval({ delete_window, ping }), std::vector<Atom>({ delete_window, ping }));
    // Not an X11 application: nothing happens.
    EXPECT_EQ(afterRemoval({ delete_window, take_focus }, "offscreen"),
              std::vector<Atom>({ delete_window, take_focus }));
}

TEST(DesktopResizerTest, ChangesNothing)
{
    std::unique_ptr<DesktopResizer> resizer = DesktopResizer::create();
    ASSERT_TRUE(resizer);
    EXPECT_TRUE(resizer->supportedResolutions(0).isEmpty());
    EXPECT_FALSE(resizer->setResolution(0, QSize(800, 600)));
}

} // namespace
} // namespace host
