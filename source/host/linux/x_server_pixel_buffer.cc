#include "host/linux/x_server_pixel_buffer.h"

#include "base/desktop/frame.h"
#include "base/desktop/region.h"
#include "base/logging/logging.h"
#include "host/linux/x_atom_cache.h"
#include "host/linux/x_error_trap.h"
#include "host/linux/x_pixel_converter.h"

#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/socket.h>
#include <unistd.h>

// Last: Xlib's macros clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

namespace host {

struct XServerPixelBuffer::SharedSegment
{
    XShmSegmentInfo info { 0, -1, nullptr, False };
    // The server holds the segment from XShmAttach until XShmDetach.
    bool attached = false;
};

struct XServerPixelBuffer::WindowFormat
{
    Visual* visual;
    int depth;
    int width;
    int height;
};

namespace {

XPixelLayout layoutOf(const XImage& image)
{
    return { image.bits_per_pixel, image.bytes_per_line, static_cast<uint32_t>(image.red_mask),
             static_cast<uint32_t>(image.green_mask), static_cast<uint32_t>(image.blue_mask) };
}

} // namespace

XServerPixelBuffer::XServerPixelBuffer() = default;

XServerPixelBuffer::~XServerPixelBuffer()
{
    release();
}

bool XServerPixelBuffer::init(XAtomCache* cache, unsigned long window)
{
    release();
    display_ = cache->display();

    XWindowAttributes attributes;
    bool geometry_read = false;
    {
        XErrorTrap error_trap(display_);
        geometry_read =
            XGetWindowAttributes(display_, window, &attributes) && error_trap.lastErrorAndDisable() == 0;
    }
    QRect rect;
    if (geometry_read)
    {
        rect = QRect(attributes.x, attributes.y, attributes.width, attributes.height);

        XErrorTrap error_trap(display_);
        int root_x = 0;
        int root_y = 0;
        Window child;
        geometry_read = XTranslateCoordinates(display_, window, attributes.root, -rect.x(), -rect.y(),
                                              &root_x, &root_y, &child) &&
                        error_trap.lastErrorAndDisable() == 0;
        rect.translate(root_x, root_y);
    }
    if (!geometry_read)
    {
        LOG(ERROR) << "getWindowRect failed";
        return false;
    }

    window_rect_ = rect;
    window_ = window;
    initShm({ attributes.visual, attributes.depth, attributes.width, attributes.height });
    return true;
}

void XServerPixelBuffer::giveSegmentToServer(int shmid)
{
    // A server that runs as the session's user (rootless Xorg) may attach only what that user may
    // read: the segment becomes its own, still closed to every other user. The creator keeps its
    // rights. A server over TCP has no credentials to ask for; it is left as it is.
    ucred server {};
    socklen_t length = sizeof(server);
    if (getsockopt(ConnectionNumber(display_), SOL_SOCKET, SO_PEERCRED, &server, &length) != 0 ||
        server.pid <= 0 || server.uid == geteuid())
    {
        return;
    }
    shmid_ds segment {};
    if (shmctl(shmid, IPC_STAT, &segment) != 0)
        return;
    segment.shm_perm.uid = server.uid;
    if (shmctl(shmid, IPC_SET, &segment) != 0)
        PLOG(ERROR) << "Unable to give the shared memory segment to the X server's user" << server.uid;
}

void XServerPixelBuffer::initShm(const WindowFormat& format)
{
    int major = 0;
    int minor = 0;
    Bool have_pixmaps = False;
    if (!XShmQueryVersion(display_, &major, &minor, &have_pixmaps))
    {
        LOG(INFO) << "Shared memory not supported. captureRect will use the XImage API instead";
        return;
    }

    bool using_shm = false;
    shm_segment_ = std::make_unique<SharedSegment>();
    shm_image_ = XShmCreateImage(display_, format.visual, static_cast<unsigned>(format.depth), ZPixmap,
                                 nullptr, &shm_segment_->info, static_cast<unsigned>(format.width),
                                 static_cast<unsigned>(format.height));
    if (shm_image_)
    {
        shm_segment_->info.shmid =
            shmget(IPC_PRIVATE,
                   static_cast<size_t>(shm_image_->bytes_per_line) * static_cast<size_t>(shm_image_->height),
                   IPC_CREAT | 0600);
        if (shm_segment_->info.shmid != -1)
        {
            giveSegmentToServer(shm_segment_->info.shmid);
            void* address = shmat(shm_segment_->info.shmid, nullptr, 0);
            if (address != reinterpret_cast<void*>(-1))
            {
                shm_segment_->info.shmaddr = static_cast<char*>(address);
                shm_image_->data = shm_segment_->info.shmaddr;

                XErrorTrap error_trap(display_);
                const Bool attached = XShmAttach(display_, &shm_segment_->info);
                XSync(display_, False);
                shm_segment_->attached = attached && error_trap.lastErrorAndDisable() == 0;
                using_shm = shm_segment_->attached;
                if (using_shm)
                    LOG(INFO) << "Using X shared memory segment" << shm_segment_->info.shmid;
            }
        }
        else
        {
            LOG(ERROR) << "Failed to get shared memory segment. Performance may be degraded";
        }
    }

    if (!using_shm)
    {
        LOG(ERROR) << "Not using shared memory. Performance may be degraded.";
        releaseSharedMemorySegment();
        return;
    }

    if (have_pixmaps)
        have_pixmaps = initPixmaps(format.depth);

    // The segment goes away once the last process detaches it, even if this one is killed.
    shmctl(shm_segment_->info.shmid, IPC_RMID, nullptr);
    shm_segment_->info.shmid = -1;

    LOG(INFO) << "Using X shared memory extension v" << major << "." << minor << "with"
              << (have_pixmaps ? "" : "out") << "pixmaps.";
}

bool XServerPixelBuffer::initPixmaps(int depth)
{
    const int format = XShmPixmapFormat(display_);
    if (format != ZPixmap)
    {
        LOG(ERROR) << "Unsupported format:" << format;
        return false;
    }

    {
        XErrorTrap error_trap(display_);
        shm_pixmap_ =
            XShmCreatePixmap(display_, window_, shm_segment_->info.shmaddr, &shm_segment_->info,
                             static_cast<unsigned>(window_rect_.width()),
                             static_cast<unsigned>(window_rect_.height()), static_cast<unsigned>(depth));
        XSync(display_, False);
        if (error_trap.lastErrorAndDisable() != 0)
        {
            // The id was never made on the server: freeing it would raise another error.
            LOG(ERROR) << "XShmCreatePixmap failed";
            shm_pixmap_ = 0;
            return false;
        }
    }

    {
        XErrorTrap error_trap(display_);
        XGCValues gc_values;
        gc_values.subwindow_mode = IncludeInferiors;
        gc_values.graphics_exposures = False;
        shm_gc_ = XCreateGC(display_, window_, GCSubwindowMode | GCGraphicsExposures, &gc_values);
        XSync(display_, False);
        if (error_trap.lastErrorAndDisable() != 0)
        {
            LOG(ERROR) << "XCreateGC failed";
            XFreePixmap(display_, shm_pixmap_);
            shm_pixmap_ = 0;
            shm_gc_ = nullptr;
            return false;
        }
    }
    return true;
}

void XServerPixelBuffer::releaseSharedMemorySegment()
{
    if (!shm_segment_)
        return;

    // Detached from the server first, or the server keeps the segment after a reconfiguration.
    if (shm_segment_->attached)
    {
        XShmDetach(display_, &shm_segment_->info);
        XSync(display_, False);
    }
    if (shm_segment_->info.shmaddr)
        shmdt(shm_segment_->info.shmaddr);
    if (shm_segment_->info.shmid != -1)
        shmctl(shm_segment_->info.shmid, IPC_RMID, nullptr);
    shm_segment_.reset();
}

void XServerPixelBuffer::release()
{
    if (x_image_)
    {
        XDestroyImage(x_image_);
        x_image_ = nullptr;
    }
    if (shm_image_)
    {
        // The data belongs to the segment, which is detached below.
        shm_image_->data = nullptr;
        XDestroyImage(shm_image_);
        shm_image_ = nullptr;
    }
    if (shm_pixmap_)
    {
        XFreePixmap(display_, shm_pixmap_);
        shm_pixmap_ = 0;
    }
    if (shm_gc_)
    {
        XFreeGC(display_, shm_gc_);
        shm_gc_ = nullptr;
    }
    releaseSharedMemorySegment();
    window_ = 0;
    xshm_get_image_succeeded_ = false;
}

void XServerPixelBuffer::synchronize()
{
    if (!shm_segment_ || shm_pixmap_)
        return;

    // A failure only sends this frame's rectangles to XGetImage.
    XErrorTrap error_trap(display_);
    xshm_get_image_succeeded_ = XShmGetImage(display_, window_, shm_image_, 0, 0, AllPlanes);
}

bool XServerPixelBuffer::captureRect(const QRect& rect, base::Frame* frame)
{
    const QRect clipped = rect.intersected(QRect(0, 0, window_rect_.width(), window_rect_.height()));
    if (clipped.isEmpty())
        return true;

    const XImage* image;
    const uint8_t* source;
    if (shm_segment_ && (shm_pixmap_ || xshm_get_image_succeeded_))
    {
        if (shm_pixmap_)
        {
            XCopyArea(display_, window_, shm_pixmap_, shm_gc_, clipped.x(), clipped.y(),
                      static_cast<unsigned>(clipped.width()), static_cast<unsigned>(clipped.height()),
                      clipped.x(), clipped.y());
            XSync(display_, False);
        }
        image = shm_image_;
        source = reinterpret_cast<const uint8_t*>(shm_image_->data) +
                 clipped.x() * shm_image_->bits_per_pixel / 8 + clipped.y() * shm_image_->bytes_per_line;
    }
    else
    {
        if (x_image_)
        {
            XDestroyImage(x_image_);
            x_image_ = nullptr;
        }
        // A window that shrank since its size was read answers with an error: trapped, so the
        // capture fails for this frame instead of ending the agent.
        XErrorTrap error_trap(display_);
        x_image_ =
            XGetImage(display_, window_, clipped.x(), clipped.y(), static_cast<unsigned>(clipped.width()),
                      static_cast<unsigned>(clipped.height()), AllPlanes, ZPixmap);
        if (error_trap.lastErrorAndDisable() != 0 && x_image_)
        {
            XDestroyImage(x_image_);
            x_image_ = nullptr;
        }
        if (!x_image_)
            return false;
        image = x_image_;
        source = reinterpret_cast<const uint8_t*>(x_image_->data);
    }

    uint8_t* destination =
        frame->frameDataAtPos(clipped.x() - frame->topLeft().x(), clipped.y() - frame->topLeft().y());
    convertXPixels(source, layoutOf(*image), clipped.size(), destination, frame->stride());
    return true;
}

const uint8_t* XServerPixelBuffer::readShared(const base::Region& region, int* bytes_per_row)
{
    if (!shm_segment_ || (!shm_pixmap_ && !xshm_get_image_succeeded_) ||
        !isFrameLayout(layoutOf(*shm_image_)))
        return nullptr;

    if (shm_pixmap_)
    {
        const QRect window(0, 0, window_rect_.width(), window_rect_.height());
        for (const QRect& rect : region)
        {
            const QRect clipped = rect.intersected(window);
            if (clipped.isEmpty())
                continue;
            XCopyArea(display_, window_, shm_pixmap_, shm_gc_, clipped.x(), clipped.y(),
                      static_cast<unsigned>(clipped.width()), static_cast<unsigned>(clipped.height()),
                      clipped.x(), clipped.y());
        }
        // One round trip for all of them.
        XSync(display_, False);
    }
    *bytes_per_row = shm_image_->bytes_per_line;
    return reinterpret_cast<const uint8_t*>(shm_image_->data);
}

void XServerPixelBuffer::copyShared(const QRect& rect, base::Frame* frame) const
{
    const QRect clipped = rect.intersected(QRect(0, 0, window_rect_.width(), window_rect_.height()));
    if (clipped.isEmpty())
        return;
    const uint8_t* source = reinterpret_cast<const uint8_t*>(shm_image_->data) +
                            clipped.x() * shm_image_->bits_per_pixel / 8 +
                            static_cast<ptrdiff_t>(clipped.y()) * shm_image_->bytes_per_line;
    uint8_t* destination =
        frame->frameDataAtPos(clipped.x() - frame->topLeft().x(), clipped.y() - frame->topLeft().y());
    convertXPixels(source, layoutOf(*shm_image_), clipped.size(), destination, frame->stride());
}

} // namespace host
