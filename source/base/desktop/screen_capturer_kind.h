#ifndef BASE_DESKTOP_SCREEN_CAPTURER_KIND_H
#define BASE_DESKTOP_SCREEN_CAPTURER_KIND_H

#include <QObject>

namespace base {

// The kinds of screen capturer, numbered like the capturer type of the video messages. Frames carry
// one, so it lives here beside them; the capturer interface takes it over as ScreenCapturer::Type.
class ScreenCapturerKind
{
    Q_GADGET

public:
    enum Type
    {
        UNKNOWN = 0,
        FAKE = 1,
        WIN_GDI = 2,
        WIN_DXGI = 3,
        LINUX_X11 = 4,
        LINUX_WAYLAND = 5,
        LINUX_KMS = 6,
        LINUX_KWIN = 7,
        LINUX_WLR = 8,
        MACOSX = 9,
        ANDROID_MEDIA = 10
    };
    Q_ENUM(Type)
};

} // namespace base

#endif // BASE_DESKTOP_SCREEN_CAPTURER_KIND_H
