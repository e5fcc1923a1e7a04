#include "host/desktop/capture/screen_capturer.h"

#include "proto/desktop_video.pb.h"

namespace host {

// Video packets carry the capturer type as a number.
static_assert(static_cast<int>(ScreenCapturer::UNKNOWN) ==
              static_cast<int>(proto::video::SCREEN_CAPTURER_TYPE_UNKNOWN));
static_assert(static_cast<int>(ScreenCapturer::LINUX_X11) ==
              static_cast<int>(proto::video::SCREEN_CAPTURER_TYPE_LINUX_X11));
static_assert(static_cast<int>(ScreenCapturer::LINUX_WAYLAND) ==
              static_cast<int>(proto::video::SCREEN_CAPTURER_TYPE_LINUX_WAYLAND));
static_assert(static_cast<int>(ScreenCapturer::LINUX_KMS) ==
              static_cast<int>(proto::video::SCREEN_CAPTURER_TYPE_LINUX_KMS));
static_assert(static_cast<int>(ScreenCapturer::LINUX_KWIN) ==
              static_cast<int>(proto::video::SCREEN_CAPTURER_TYPE_LINUX_KWIN));
static_assert(static_cast<int>(ScreenCapturer::LINUX_WLR) ==
              static_cast<int>(proto::video::SCREEN_CAPTURER_TYPE_LINUX_WLR));
static_assert(static_cast<int>(ScreenCapturer::ANDROID_MEDIA) ==
              static_cast<int>(proto::video::SCREEN_CAPTURER_TYPE_ANDROID_MEDIA));

ScreenCapturer::ScreenCapturer(Type type, QObject* parent) : QObject(parent), type_(type) {}

ScreenCapturer::~ScreenCapturer() = default;

void ScreenCapturer::switchToInputDesktop()
{
    // Linux has one input desktop per session: nothing to switch.
}

void ScreenCapturer::resetCursorCache()
{
    // Only capturers that remember the last shape have something to forget.
}

} // namespace host
