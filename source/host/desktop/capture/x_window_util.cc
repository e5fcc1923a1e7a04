#include "host/desktop/capture/x_window_util.h"

#include <QGuiApplication>

#include <cstdlib>
#include <memory>
#include <vector>

#include <xcb/xcb.h>
#include <xcb/xproto.h>

namespace host {

namespace {

// At most this many atoms are read.
constexpr uint32_t kMaxProtocols = 32;

xcb_atom_t atomOf(xcb_connection_t* connection, xcb_intern_atom_cookie_t cookie)
{
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

} // namespace

// static
void XWindowUtil::removeTakeFocusProtocol(uint64_t window)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;

    const char kProtocols[] = "WM_PROTOCOLS";
    const char kTakeFocus[] = "WM_TAKE_FOCUS";
    const xcb_intern_atom_cookie_t protocols_cookie =
        xcb_intern_atom(connection, 0, sizeof(kProtocols) - 1, kProtocols);
    const xcb_intern_atom_cookie_t take_focus_cookie =
        xcb_intern_atom(connection, 0, sizeof(kTakeFocus) - 1, kTakeFocus);
    const xcb_atom_t protocols = atomOf(connection, protocols_cookie);
    const xcb_atom_t take_focus = atomOf(connection, take_focus_cookie);
    if (protocols == XCB_ATOM_NONE || take_focus == XCB_ATOM_NONE)
        return;

    const xcb_window_t id = static_cast<xcb_window_t>(window);
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, id, protocols, XCB_ATOM_ATOM, 0, kMaxProtocols);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &free);
    if (!reply)
        return;

    // A property of another type reads as empty.
    const xcb_atom_t* atoms =
        reply->format == 32 ? static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get())) : nullptr;
    const int count = atoms ? xcb_get_property_value_length(reply.get()) / 4 : 0;
    std::vector<xcb_atom_t> kept;
    for (int i = 0; i < count; ++i)
    {
        if (atoms[i] != take_focus)
            kept.push_back(atoms[i]);
    }
    if (static_cast<int>(kept.size()) == count)
        return;

    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, protocols, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(kept.size()), kept.data());
    xcb_flush(connection);
}

} // namespace host
