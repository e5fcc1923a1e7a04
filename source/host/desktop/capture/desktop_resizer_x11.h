#ifndef HOST_DESKTOP_CAPTURE_DESKTOP_RESIZER_X11_H
#define HOST_DESKTOP_CAPTURE_DESKTOP_RESIZER_X11_H

#include "host/desktop/capture/desktop_resizer.h"

namespace host {

// Changes nothing yet: the console is offered no resolutions and every change fails.
class DesktopResizerX11 final : public DesktopResizer
{
public:
    QList<QSize> supportedResolutions(int64_t screen_id) final;
    bool setResolution(int64_t screen_id, const QSize& resolution) final;
    void restoreResolution(int64_t screen_id) final;
    void restoreResulution() final;
};

} // namespace host

#endif // HOST_DESKTOP_CAPTURE_DESKTOP_RESIZER_X11_H
