#ifndef HOST_LINUX_WAYLAND_OUTPUT_LAYOUT_H
#define HOST_LINUX_WAYLAND_OUTPUT_LAYOUT_H

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <chrono>

namespace host {

// The outputs that a Wayland compositor shows, read over a private connection that lasts one call:
// their names, current mode sizes and places in the compositor's logical coordinate space (the
// space of outputs and pointer).
class WaylandOutputLayout
{
public:
    struct Output
    {
        // As the compositor names it (a connector name); empty when it gave none.
        QString name;
        // Pixels of the current mode; (-1, -1) when no mode was reported as current.
        QSize modeSize { -1, -1 };
        QRect logicalRect;
    };

    // Longest that query() waits for the compositor's answers.
    static constexpr std::chrono::milliseconds kDefaultTimeout { 2000 };

    // The outputs in the order the compositor announced them. Empty when the socket cannot be
    // reached, the compositor lacks xdg-output, or it does not answer within |timeout|.
    static QList<Output> query(const QString& socket_path,
                               std::chrono::milliseconds timeout = kDefaultTimeout);

private:
    WaylandOutputLayout() = delete;
};

} // namespace host

#endif // HOST_LINUX_WAYLAND_OUTPUT_LAYOUT_H
