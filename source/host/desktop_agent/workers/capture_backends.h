#ifndef HOST_DESKTOP_AGENT_WORKERS_CAPTURE_BACKENDS_H
#define HOST_DESKTOP_AGENT_WORKERS_CAPTURE_BACKENDS_H

#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>

#include "base/linux/session_util.h"
#include "host/desktop/capture/kwin_screenshot_verdict.h"

class QObject;

namespace host {

class DesktopEnvironment;
class InputInjector;
class ScreenCapturer;
class WaylandCompositorSource;

// Everything the screen worker asks of the platform to choose and build its capture path: the
// active session, the probe of each path, the capturer of each path and the clock of the probe
// rounds. The defaults reach the real platform; tests override single members so that only the path
// they stand for answers.
class CaptureBackends
{
public:
    CaptureBackends();
    virtual ~CaptureBackends();

    CaptureBackends(const CaptureBackends&) = delete;
    CaptureBackends& operator=(const CaptureBackends&) = delete;

    virtual bool activeSession(QString* session_id, uint32_t* uid);
    virtual base::SessionUtil::SessionType sessionType(const QString& session_id);
    virtual base::SessionUtil::SessionClass sessionClass(const QString& session_id);
    virtual bool readX11Env(uint32_t uid, const QString& session_id, QString* display, QString* xauthority);

    virtual bool isMutterAvailable(uint32_t uid);
    virtual bool isWlrAvailable(uint32_t uid);
    virtual bool isKmsAvailable();
    // The same, taking the user id as the other probes do; it is not needed.
    bool isKmsAvailableFor(uint32_t /* uid */) { return isKmsAvailable(); }
    virtual bool isKwinAvailable(uint32_t uid);
    virtual bool isPortalAvailable(uint32_t uid);

    // Null when the capturer cannot start.
    virtual ScreenCapturer* createX11Capturer(QObject* parent);
    virtual ScreenCapturer* createKmsCapturer(QObject* parent);
    virtual ScreenCapturer* createPipeWireCapturer(uint32_t uid, QObject* parent);
    virtual ScreenCapturer* createKwinCapturer(uint32_t uid, QObject* parent);
    virtual ScreenCapturer* createWlrCapturer(uint32_t uid, QObject* parent);

    // The compositor session behind a capturer of the compositor path; null for other capturers.
    virtual WaylandCompositorSource* compositorSourceOf(ScreenCapturer* capturer);
    // Input through the compositor session; null on failure.
    virtual InputInjector* createWaylandInjector(WaylandCompositorSource* source, QObject* parent);
    // The injector for a compositor source that refuses remote input; null when uinput is missing.
    virtual InputInjector* createUinputInjector(QObject* parent);

    // The switcher of wallpaper and effects for the session's desktop.
    virtual DesktopEnvironment* createDesktopEnvironment(QObject* parent);

    virtual std::chrono::nanoseconds now();
    // Runs |then| on |context|'s loop once |delay| has passed; the loop serves others meanwhile.
    virtual void runAfter(std::chrono::milliseconds delay, QObject* context, std::function<void()> then);

private:
    KwinScreenshotVerdict kwin_verdict_;
};

} // namespace host

#endif // HOST_DESKTOP_AGENT_WORKERS_CAPTURE_BACKENDS_H
