#include "host/workers/capture_backends.h"

#include <thread>

#include "base/logging.h"
#include "host/desktop_environment.h"
#include "host/screen_capturer_kwin.h"
#include "host/screen_capturer_wlr.h"
#include "host/screen_capturer_x11.h"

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

bool CaptureBackends::isMutterAvailable(uint32_t /* uid */)
{
    reportMissing("Mutter screen cast");
    return false;
}

bool CaptureBackends::isWlrAvailable(uint32_t uid)
{
    return ScreenCapturerWlr::isAvailable(uid);
}

bool CaptureBackends::isKmsAvailable()
{
    reportMissing("KMS");
    return false;
}

bool CaptureBackends::isKwinAvailable(uint32_t uid)
{
    return ScreenCapturerKwin::isAvailable(uid);
}

bool CaptureBackends::isPortalAvailable(uint32_t /* uid */)
{
    reportMissing("desktop portal");
    return false;
}

ScreenCapturer* CaptureBackends::createX11Capturer(QObject* parent)
{
    return ScreenCapturerX11::create(parent);
}

ScreenCapturer* CaptureBackends::createKmsCapturer(QObject* /* parent */)
{
    reportMissing("KMS");
    return nullptr;
}

ScreenCapturer* CaptureBackends::createPipeWireCapturer(uint32_t /* uid */, QObject* /* parent */)
{
    reportMissing("PipeWire");
    return nullptr;
}

ScreenCapturer* CaptureBackends::createKwinCapturer(uint32_t uid, QObject* parent)
{
    return ScreenCapturerKwin::create(uid, parent);
}

ScreenCapturer* CaptureBackends::createWlrCapturer(uint32_t uid, QObject* parent)
{
    return ScreenCapturerWlr::create(uid, parent);
}

InputInjector* CaptureBackends::createUinputInjector(QObject* /* parent */)
{
    reportMissing("uinput");
    return nullptr;
}

DesktopEnvironment* CaptureBackends::createDesktopEnvironment(QObject* parent)
{
    return DesktopEnvironment::create(parent);
}

std::chrono::nanoseconds CaptureBackends::now()
{
    return std::chrono::steady_clock::now().time_since_epoch();
}

void CaptureBackends::sleepFor(std::chrono::milliseconds duration)
{
    std::this_thread::sleep_for(duration);
}

void CaptureBackends::reportMissing(const char* path)
{
    const QString name = QString::fromLatin1(path);
    if (reported_missing_.contains(name))
        return;
    reported_missing_.append(name);
    LOG(INFO) << "Capture path not available in this build:" << path;
}

} // namespace host
