#ifndef HOST_DESKTOP_CAPTURE_KWIN_SCREENSHOT_VERDICT_H
#define HOST_DESKTOP_CAPTURE_KWIN_SCREENSHOT_VERDICT_H

#include <QByteArray>
#include <QObject>

#include <cstdint>
#include <memory>

namespace host {

// Whether KWin's screenshots serve as the capture path, probed once for each KWin process: the
// probe takes full-screen screenshots on the loop of the asking thread, and its answer holds for as
// long as that process runs. Until a probe has ended the answer is no; a probe that KWin did not
// answer is no answer, and the next question starts another.
class KwinScreenshotVerdict
{
public:
    bool isAvailable(uint32_t uid);

private:
    QByteArray process_;
    uint32_t uid_ = 0;
    bool available_ = false;
    bool probing_ = false;
    // Last, so that it goes first: a probe's answer never reaches a verdict that has gone.
    std::unique_ptr<QObject> probe_context_;
};

} // namespace host

#endif // HOST_DESKTOP_CAPTURE_KWIN_SCREENSHOT_VERDICT_H
