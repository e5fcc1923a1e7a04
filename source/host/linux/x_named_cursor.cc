#include "host/linux/x_named_cursor.h"

#include <QByteArray>
#include <QPoint>
#include <QSize>

#include "base/desktop/mouse_cursor.h"
#include "host/linux/x_cursor_theme.h"
#include "host/linux/x_error_trap.h"

// Last: Xlib's macros clash with Qt's names.
#include <X11/Xcursor/Xcursor.h>
#include <X11/Xlib.h>

namespace host {

namespace {

constexpr QPoint kDefaultDpi(96, 96);

} // namespace

// static
std::unique_ptr<base::MouseCursor> XNamedCursor::load(Display* display, unsigned long name_atom)
{
    if (name_atom == None)
        return nullptr;
    char* name = nullptr;
    {
        XErrorTrap error_trap(display);
        name = XGetAtomName(display, name_atom);
        if (error_trap.lastErrorAndDisable() != 0 && name)
        {
            XFree(name);
            name = nullptr;
        }
    }
    if (!name)
        return nullptr;

    std::unique_ptr<base::MouseCursor> cursor = loadThemed(display, name);
    XFree(name);
    return cursor;
}

// static
std::unique_ptr<base::MouseCursor> XNamedCursor::loadDefault(Display* display)
{
    // Themes name the arrow "left_ptr"; some only by the newer name.
    for (const char* name : { "left_ptr", "default" })
    {
        if (std::unique_ptr<base::MouseCursor> cursor = loadThemed(display, name))
            return cursor;
    }
    return nullptr;
}

// static
std::unique_ptr<base::MouseCursor> XNamedCursor::loadThemed(Display* display, const char* name)
{
    XcursorImage* image =
        XCursorTheme::loadImage(name, XcursorGetTheme(display), XcursorGetDefaultSize(display));
    if (!image)
        return nullptr;
    const QSize size(static_cast<int>(image->width), static_cast<int>(image->height));
    // Premultiplied ARGB as a number per pixel, as the server hands out cursor images.
    QByteArray pixels(reinterpret_cast<const char*>(image->pixels),
                      static_cast<qsizetype>(size.width()) * size.height() * 4);
    const QPoint hotspot(std::min<int>(static_cast<int>(image->xhot), size.width()),
                         std::min<int>(static_cast<int>(image->yhot), size.height()));
    XcursorImageDestroy(image);
    if (size.isEmpty())
        return nullptr;
    return std::make_unique<base::MouseCursor>(std::move(pixels), size, hotspot, kDefaultDpi);
}

} // namespace host
