#ifndef HOST_LINUX_X_NAMED_CURSOR_H
#define HOST_LINUX_X_NAMED_CURSOR_H

#include <memory>

typedef struct _XDisplay Display;

namespace base {
class MouseCursor;
} // namespace base

namespace host {

// The shape of a cursor known only by its name, loaded from the display's cursor theme as the
// client that named it loaded it. The server refuses to read out a cursor whose creator has gone
// (xsetroot sets one and exits), so its name is all that is left of it; only themed cursors are
// named.
class XNamedCursor
{
public:
    // Null for None and for names the theme lacks.
    static std::unique_ptr<base::MouseCursor> load(Display* display, unsigned long name_atom);
    // The theme's arrow, which the server shows where no client set a cursor; null without one.
    static std::unique_ptr<base::MouseCursor> loadDefault(Display* display);

private:
    static std::unique_ptr<base::MouseCursor> loadThemed(Display* display, const char* name);
};

} // namespace host

#endif // HOST_LINUX_X_NAMED_CURSOR_H
