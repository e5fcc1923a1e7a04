#ifndef HOST_LINUX_X_SERVER_PIXEL_BUFFER_H
#define HOST_LINUX_X_SERVER_PIXEL_BUFFER_H

#include <QRect>

#include <memory>

typedef struct _XDisplay Display;
typedef struct _XGC* GC;
struct _XImage;

namespace base {
class Frame;
class Region;
} // namespace base

namespace host {

class XAtomCache;

// Reads rectangles of one window's pixels into BGRA frames, through the fastest path the server
// offers: a shared-memory pixmap, a shared-memory copy of the whole window once per frame, or
// plain XGetImage requests.
class XServerPixelBuffer
{
public:
    XServerPixelBuffer();
    virtual ~XServerPixelBuffer();

    XServerPixelBuffer(const XServerPixelBuffer&) = delete;
    XServerPixelBuffer& operator=(const XServerPixelBuffer&) = delete;

    // False only when the window's geometry cannot be read.
    bool init(XAtomCache* cache, unsigned long window);
    void release();

    bool isInitialized() const { return window_ != 0; }
    // Root-window coordinates; null until the first successful init.
    const QRect& windowRect() const { return window_rect_; }
    bool usesSharedMemory() const { return shm_segment_ != nullptr; }
    bool usesSharedPixmap() const { return shm_pixmap_ != 0; }

    // Once per frame, before the rectangles.
    void synchronize();

    // |rect| in window coordinates, clipped to the window; the frame's top-left is the root
    // position of its first pixel and the clipped rectangle must lie inside the frame. False when
    // the pixels could not be read (the window shrank, for one).
    virtual bool captureRect(const QRect& rect, base::Frame* frame);

    // After synchronize, instead of captureRect: the window's pixels in the shared segment, in
    // the frames' layout, with |region| (window coordinates) read for this frame, so that a
    // capturer can compare them with its frame before it copies anything; null when the server's
    // copy is not in shared memory or in another layout.
    virtual const uint8_t* readShared(const base::Region& region, int* bytes_per_row);
    // |rect| of what readShared read into |frame|, placed as captureRect places it.
    void copyShared(const QRect& rect, base::Frame* frame) const;

private:
    struct SharedSegment;
    struct WindowFormat;

    // Makes the X server's user the owner of the segment, so that a server of another user than
    // this process may attach it.
    void giveSegmentToServer(int shmid);
    void initShm(const WindowFormat& format);
    bool initPixmaps(int depth);
    void releaseSharedMemorySegment();

    Display* display_ = nullptr;
    unsigned long window_ = 0;
    QRect window_rect_;
    _XImage* x_image_ = nullptr;
    std::unique_ptr<SharedSegment> shm_segment_;
    _XImage* shm_image_ = nullptr;
    unsigned long shm_pixmap_ = 0;
    GC shm_gc_ = nullptr;
    bool xshm_get_image_succeeded_ = false;
};

} // namespace host

#endif // HOST_LINUX_X_SERVER_PIXEL_BUFFER_H
