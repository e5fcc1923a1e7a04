#ifndef HOST_LINUX_X_CURSOR_THEME_H
#define HOST_LINUX_X_CURSOR_THEME_H

typedef struct _XcursorImage XcursorImage;

namespace host {

// Finds a cursor by its name in a cursor theme and the themes it inherits, along the search path
// of the cursor library, and loads its image. The name comes from any client of the display (it
// names the cursor it set), and the service's screen worker reads the file as root: a name or a
// theme that holds a '/' (one that would climb out with "../") is refused, and only regular files
// are read, so that a FIFO or a device put in a theme's place cannot stall the worker.
class XCursorTheme
{
public:
    // Null when no theme has the cursor; the caller destroys the image (XcursorImageDestroy).
    static XcursorImage* loadImage(const char* name, const char* theme, int size);

private:
    XCursorTheme() = delete;
};

} // namespace host

#endif // HOST_LINUX_X_CURSOR_THEME_H
