#include "host/desktop/capture/x_window_util.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdlib>
#include <cstring>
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

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    return atomOf(connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(strlen(name)), name));
}

xcb_connection_t* applicationConnection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

} // namespace

// static
void XWindowUtil::removeTakeFocusProtocol(uint64_t window)
{
    xcb_connection_t* connection = applicationConnection();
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

// static
void XWindowUtil::skipTaskbar(uint64_t window)
{
    xcb_connection_t* connection = applicationConnection();
    if (!connection)
        return;
    const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t wanted[] = { internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                  internAtom(connection, "_NET_WM_STATE_SKIP_PAGER") };
    if (state == XCB_ATOM_NONE || wanted[0] == XCB_ATOM_NONE || wanted[1] == XCB_ATOM_NONE)
        return;

    // The toolkit merges its own states into what the property holds when it maps the window.
    const xcb_window_t id = static_cast<xcb_window_t>(window);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, id, state, XCB_ATOM_ATOM, 0, kMaxProtocols), nullptr),
        &free);
    std::vector<xcb_atom_t> atoms;
    if (reply && reply->format == 32)
    {
        const auto* held = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        atoms.assign(held, held + xcb_get_property_value_length(reply.get()) / 4);
    }
    for (const xcb_atom_t atom : wanted)
    {
        if (std::find(atoms.begin(), atoms.end(), atom) == atoms.end())
            atoms.push_back(atom);
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(atoms.size()), atoms.data());
    xcb_flush(connection);
}

} // namespace host
