#include "host/linux/wayland_compositor_source.h"

#include <QPointer>

#include "host/linux/mutter_screen_cast.h"
#include "host/linux/wayland_portal.h"

namespace host {

WaylandCompositorSource::WaylandCompositorSource(QObject* parent) : QObject(parent) {}

// static
WaylandCompositorSource* WaylandCompositorSource::create(unsigned int uid, QObject* parent)
{
    QPointer<MutterScreenCast> mutter = new MutterScreenCast(uid, parent);
    if (mutter && mutter->isAvailable())
        return mutter;

    WaylandCompositorSource* portal = nullptr;
    if (WaylandPortal::isScreenCastAvailable(uid))
        portal = new WaylandPortal(uid, parent);

    if (mutter)
        mutter->deleteLater();
    return portal;
}

// static
bool WaylandCompositorSource::isMutterAvailable(unsigned int uid)
{
    return MutterScreenCast::isAvailable(uid);
}

// static
bool WaylandCompositorSource::isPortalAvailable(unsigned int uid)
{
    return WaylandPortal::isScreenCastAvailable(uid);
}

} // namespace host
