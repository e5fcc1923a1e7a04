#include "host/screen_capturer.h"

namespace host {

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
