#ifndef HOST_DESKTOP_CAPTURE_KWIN_SCREENSHOT_VERDICT_H
#define HOST_DESKTOP_CAPTURE_KWIN_SCREENSHOT_VERDICT_H

#include <QByteArray>

#include <cstdint>

namespace host {

// Whether KWin's screenshots serve as the capture path, probed once for each KWin process: the
// probe takes full-screen screenshots, and its answer holds for as long as that process runs. A
// probe that KWin did not answer is no answer.
class KwinScreenshotVerdict
{
public:
    bool isAvailable(uint32_t uid);

private:
    QByteArray process_;
    uint32_t uid_ = 0;
    bool available_ = false;
};

} // namespace host

#endif // HOST_DESKTOP_CAPTURE_KWIN_SCREENSHOT_VERDICT_H
