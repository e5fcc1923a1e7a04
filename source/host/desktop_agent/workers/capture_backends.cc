#include "host/desktop_agent/workers/capture_backends.h"

#include <QTimer>

#include "base/logging/logging.h"
#include "host/desktop/capture/screen_capturer_kms.h"
#include "host/desktop/capture/screen_capturer_kwin.h"
#include "host/desktop/capture/screen_capturer_pipewire.h"
#include "host/desktop/capture/screen_capturer_wlr.h"
#include "host/desktop/capture/screen_capturer_x11.h"
#include "host/desktop/desktop_environment.h"
#include "host/desktop/input/input_injector_uinput.h"
#include "host/desktop/input/input_injector_wayland.h"
#include "host/linux/wayland_compositor_source.h"

namespace host {

CaptureBackends::CaptureBackends() = default;

CaptureBackends::~CaptureBackends() = default;

bool CaptureBackends::activeSession(QString* session_id, uint32_t* uid)
{
    return base::SessionUtil::activeSession(session_id, uid);
}

base::SessionUtil::SessionType CaptureBackends::sessionType(const QString& session_id)
{
    return base::SessionUtil::sessionType(session_id);
}

base::SessionUtil::SessionClass CaptureBackends::sessionClass(const QString& session_id)
{
    return base::SessionUtil::sessionClass(session_id);
}

bool CaptureBackends::readX11Env(uint32_t uid, const QString& session_id, QString* display,
                                 QString* xauthority)
{
    return base::SessionUtil::readX11Env(uid, session_id, display, xauthority);
}

bool CaptureBackends::isMutterAvailable(uint32_t uid)
{
    return WaylandCompositorSource::isMutterAvailable(uid);
}

bool CaptureBackends::isWlrAvailable(uint32_t uid)
{
    return ScreenCapturerWlr::isAvailable(uid);
}

bool CaptureBackends::isKmsAvailable()
{
    return ScreenCapturerKms::isAvailable();
}

bool CaptureBackends::isKwinAvailable(uint32_t uid)
{
    return kwin_verdict_.isAvailable(uid);
}

bool CaptureBackends::isPortalAvailable(uint32_t uid)
{
    return WaylandCompositorSource::isPortalAvailable(uid);
}

ScreenCapturer* CaptureBackends::createX11Capturer(QObject* parent)
{
    return ScreenCapturerX11::create(parent);
}

ScreenCapturer* CaptureBackends::createKmsCapturer(QObject* parent)
{
    return ScreenCapturerKms::create(parent);
}

ScreenCapturer* CaptureBackends::createPipeWireCapturer(uint32_t uid, QObject* parent)
{
    return ScreenCapturerPipeWire::create(uid, parent);
}

ScreenCapturer* CaptureBackends::createKwinCapturer(uint32_t uid, QObject* parent)
{
    return ScreenCapturerKwin::create(uid, parent);
}

ScreenCapturer* CaptureBackends::createWlrCapturer(uint32_t uid, QObject* parent)
{
    return ScreenCapturerWlr::create(uid, parent);
}

WaylandCompositorSource* CaptureBackends::compositorSourceOf(ScreenCapturer* capturer)
{
    auto* pipewire = qobject_cast<ScreenCapturerPipeWire*>(capturer);
    return pipewire ? pipewire->compositorSource() : nullptr;
}

InputInjector* CaptureBackends::createWaylandInjector(WaylandCompositorSource* source, QObject* parent)
{
    return InputInjectorWayland::create(source, parent);
}

InputInjector* CaptureBackends::createUinputInjector(QObject* parent)
{
    return InputInjectorUinput::create(parent);
}

DesktopEnvironment* CaptureBackends::createDesktopEnvironment(QObject* parent)
{
    return DesktopEnvironment::create(parent);
}

std::chrono::nanoseconds CaptureBackends::now()
{
    return std::chrono::steady_clock::now().time_since_epoch();
}

void CaptureBackends::runAfter(std::chrono::milliseconds delay, QObject* context, std::function<void()> then)
{
    QTimer::singleShot(delay, context, std::move(then));
}

} // namespace host
