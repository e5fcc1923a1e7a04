#include "host/desktop/capture/kwin_screenshot_verdict.h"

#include "host/desktop/capture/screen_capturer_kwin.h"

namespace host {

bool KwinScreenshotVerdict::isAvailable(uint32_t uid)
{
    const QByteArray process = ScreenCapturerKwin::compositorProcess(uid);
    if (process.isEmpty())
        return ScreenCapturerKwin::isAvailable(uid);
    if (process != process_ || uid != uid_)
    {
        // A KWin that did not answer is asked again next time.
        const std::optional<bool> available = ScreenCapturerKwin::probe(uid);
        if (!available)
            return false;
        available_ = *available;
        process_ = process;
        uid_ = uid;
    }
    return available_;
}

} // namespace host
