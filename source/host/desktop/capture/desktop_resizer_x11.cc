#include "host/desktop/capture/desktop_resizer_x11.h"

#include <mutex>

#include "base/logging/logging.h"

namespace host {

// static
std::unique_ptr<DesktopResizer> DesktopResizer::create()
{
    return std::make_unique<DesktopResizerX11>();
}

QList<QSize> DesktopResizerX11::supportedResolutions(int64_t /* screen_id */)
{
    // Asked with every screen list, so at every change of monitors: said once.
    static std::once_flag said;
    std::call_once(said, [] { LOG(ERROR) << "NOT IMPLEMENTED"; });
    return {};
}

bool DesktopResizerX11::setResolution(int64_t /* screen_id */, const QSize& /* resolution */)
{
    LOG(ERROR) << "NOT IMPLEMENTED";
    return false;
}

void DesktopResizerX11::restoreResolution(int64_t /* screen_id */)
{
    LOG(ERROR) << "NOT IMPLEMENTED";
}

void DesktopResizerX11::restoreResulution()
{
    LOG(ERROR) << "NOT IMPLEMENTED";
}

} // namespace host
