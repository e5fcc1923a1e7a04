#ifndef HOST_DESKTOP_CAPTURE_CURSOR_SHAPE_MEMORY_H
#define HOST_DESKTOP_CAPTURE_CURSOR_SHAPE_MEMORY_H

#include <QtGlobal>

#include <deque>
#include <memory>
#include <utility>

#include "base/desktop/mouse_cursor.h"

namespace host {

// The shapes of the cursors read so far, by the X server's serial of each. The server hands out
// the image of a cursor only while its creator is connected, but goes on showing it (and an
// animated one goes on cycling through its frames, each announced by serial alone) after the
// creator has gone: the serial then finds the shape that was read while it could be.
class CursorShapeMemory
{
public:
    // The oldest shapes are forgotten beyond this many bytes of images.
    static constexpr qsizetype kMaxBytes = 4 * 1024 * 1024;

    void remember(unsigned long serial, const base::MouseCursor& cursor);
    // A copy of the shape read under |serial|; null when none was.
    std::unique_ptr<base::MouseCursor> recall(unsigned long serial) const;
    void clear();

private:
    std::deque<std::pair<unsigned long, base::MouseCursor>> shapes_;
    qsizetype bytes_ = 0;
};

} // namespace host

#endif // HOST_DESKTOP_CAPTURE_CURSOR_SHAPE_MEMORY_H
