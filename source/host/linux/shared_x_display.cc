#include "host/linux/shared_x_display.h"

#include <algorithm>

#include "base/logging/logging.h"

// Last: Xlib's macros clash with Qt's names.
#include <X11/Xlib.h>

namespace host {

SharedXDisplay::SharedXDisplay(Display* display) : display_(display) {}

SharedXDisplay::~SharedXDisplay()
{
    XCloseDisplay(display_);
}

// static
std::shared_ptr<SharedXDisplay> SharedXDisplay::create(const QString& display_name)
{
    const QByteArray name = display_name.toLocal8Bit();
    Display* display = XOpenDisplay(display_name.isEmpty() ? nullptr : name.constData());
    // The caller says why it wanted the display, as often as it should.
    if (!display)
        return nullptr;
    return std::shared_ptr<SharedXDisplay>(new SharedXDisplay(display));
}

// static
std::shared_ptr<SharedXDisplay> SharedXDisplay::createDefault()
{
    return create(QString());
}

void SharedXDisplay::addEventHandler(int type, XEventHandler* handler)
{
    LOG(INFO) << "Added event handler:" << eventTypeToString(type) << "(" << type << ")";
    event_handlers_[type].push_back(handler);
}

void SharedXDisplay::removeEventHandler(int type, XEventHandler* handler)
{
    LOG(INFO) << "Removed event handler:" << eventTypeToString(type) << "(" << type << ")";
    auto handlers = event_handlers_.find(type);
    if (handlers == event_handlers_.end())
        return;
    std::erase(handlers->second, handler);
    if (handlers->second.empty())
        event_handlers_.erase(handlers);
}

void SharedXDisplay::processPendingXEvents()
{
    // A handler may drop the last outside reference to this display while it runs.
    const std::shared_ptr<SharedXDisplay> self = shared_from_this();

    // Only what is queued now: events that arrive meanwhile wait for the next call.
    const int events = XPending(display_);
    for (int i = 0; i < events; ++i)
    {
        XEvent event;
        XNextEvent(display_, &event);

        auto handlers = event_handlers_.find(event.type);
        if (handlers == event_handlers_.end())
            continue;
        for (XEventHandler* handler : handlers->second)
        {
            if (handler->handleXEvent(event))
                break;
        }
    }
}

// static
const char* SharedXDisplay::eventTypeToString(int type)
{
    static const char* const kNames[] = {
        "KeyPress",         "KeyRelease",       "ButtonPress",    "ButtonRelease",    "MotionNotify",
        "EnterNotify",      "LeaveNotify",      "FocusIn",        "FocusOut",         "KeymapNotify",
        "Expose",           "GraphicsExpose",   "NoExpose",       "VisibilityNotify", "CreateNotify",
        "DestroyNotify",    "UnmapNotify",      "MapNotify",      "MapRequest",       "ReparentNotify",
        "ConfigureNotify",  "ConfigureRequest", "GravityNotify",  "ResizeRequest",    "CirculateNotify",
        "CirculateRequest", "PropertyNotify",   "SelectionClear", "SelectionRequest", "SelectionNotify",
        "ColormapNotify",   "ClientMessage",    "MappingNotify",  "GenericEvent"
    };
    static_assert(std::size(kNames) == GenericEvent - KeyPress + 1);
    if (type < KeyPress || type > GenericEvent)
        return "Unknown";
    return kNames[type - KeyPress];
}

} // namespace host
