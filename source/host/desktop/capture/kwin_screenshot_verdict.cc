#include "host/desktop/capture/kwin_screenshot_verdict.h"

#include "host/desktop/capture/screen_capturer_kwin.h"

namespace host {

bool KwinScreenshotVerdict::isAvailable(uint32_t uid)
{
    const QByteArray process = ScreenCapturerKwin::compositorProcess(uid);
    if (!process.isEmpty() && process == process_ && uid == uid_)
        return available_;
    if (probing_)
        return false;

    if (!probe_context_)
        probe_context_ = std::make_unique<QObject>();
    probing_ = true;
    ScreenCapturerKwin::probe(uid, probe_context_.get(), [this, uid, process](std::optional<bool> available) {
        probing_ = false;
        if (!available || process.isEmpty())
            return;
        available_ = *available;
        process_ = process;
        uid_ = uid;
    });
    return !process.isEmpty() && process == process_ && uid == uid_ && available_;
}

} // namespace host
