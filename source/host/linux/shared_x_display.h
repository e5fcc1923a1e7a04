#ifndef HOST_LINUX_SHARED_X_DISPLAY_H
#define HOST_LINUX_SHARED_X_DISPLAY_H

#include <QString>

#include <map>
#include <memory>
#include <vector>

typedef struct _XDisplay Display;
typedef union _XEvent XEvent;

namespace host {

// One Xlib connection that several objects of the screen worker share. It reads no events by
// itself: its owner calls processPendingXEvents, which hands each queued event to the handlers
// registered for its type.
class SharedXDisplay : public std::enable_shared_from_this<SharedXDisplay>
{
public:
    class XEventHandler
    {
    public:
        virtual ~XEventHandler() = default;

        // True when the handler consumed the event; later handlers of the type do not see it.
        virtual bool handleXEvent(const XEvent& event) = 0;
    };

    // An empty name opens the display named by DISPLAY; null, and nothing logged, when it cannot.
    static std::shared_ptr<SharedXDisplay> create(const QString& display_name);
    static std::shared_ptr<SharedXDisplay> createDefault();

    ~SharedXDisplay();

    SharedXDisplay(const SharedXDisplay&) = delete;
    SharedXDisplay& operator=(const SharedXDisplay&) = delete;

    Display* display() const { return display_; }

    // No duplicate check: a handler added twice is called twice.
    void addEventHandler(int type, XEventHandler* handler);
    // Removes every occurrence of the handler for the type.
    void removeEventHandler(int type, XEventHandler* handler);

    // Dispatches the events that have already arrived; never waits for more.
    void processPendingXEvents();

    // The core protocol's name of an event code, "Unknown" for extension events.
    static const char* eventTypeToString(int type);

private:
    explicit SharedXDisplay(Display* display);

    Display* const display_;
    std::map<int, std::vector<XEventHandler*>> event_handlers_;
};

} // namespace host

#endif // HOST_LINUX_SHARED_X_DISPLAY_H
