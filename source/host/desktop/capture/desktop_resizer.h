#ifndef HOST_DESKTOP_CAPTURE_DESKTOP_RESIZER_H
#define HOST_DESKTOP_CAPTURE_DESKTOP_RESIZER_H

#include <QList>
#include <QSize>

#include <cstdint>
#include <memory>

namespace host {

// Lists and changes the resolutions of the desktop's screens for the screen worker.
class DesktopResizer
{
public:
    virtual ~DesktopResizer() = default;

    // The platform's resizer; never null.
    static std::unique_ptr<DesktopResizer> create();

    virtual QList<QSize> supportedResolutions(int64_t screen_id) = 0;
    virtual bool setResolution(int64_t screen_id, const QSize& resolution) = 0;
    virtual void restoreResolution(int64_t screen_id) = 0;
    // Restores every screen.
    virtual void restoreResulution() = 0;
};

} // namespace host

#endif // HOST_DESKTOP_CAPTURE_DESKTOP_RESIZER_H
