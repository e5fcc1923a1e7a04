#include "host/desktop/capture/screen_capturer_x11.h"

#include "base/desktop/differ.h"
#include "base/desktop/frame_aligned.h"
#include "base/desktop/mouse_cursor.h"
#include "base/logging/logging.h"
#include "host/desktop/capture/failure_episode.h"
#include "host/linux/x_atom_cache.h"
#include "host/linux/x_error_trap.h"
#include "host/linux/x_named_cursor.h"
#include "host/linux/x_server_pixel_buffer.h"

// Last: Xlib's macros clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/Xfixes.h>
#include <X11/extensions/Xrandr.h>

namespace host {

namespace {

// Changed areas grow to a 16-pixel grid.
constexpr int kLogGridSize = 4;
constexpr size_t kFrameAlignment = 32;
// Failed captures in a row before the screen worker is told to build another capturer.
constexpr int kMaxTemporaryFailures = 9;
constexpr QPoint kDefaultDpi(96, 96);

// The screen worker makes a capturer every 250 ms while none can be made (the X server is gone):
// why is said when such an episode begins, and then only how long it lasted.
FailureEpisode g_start_failures("X11 capture start");

} // namespace

ScreenCapturerX11::ScreenCapturerX11(std::shared_ptr<SharedXDisplay> display,
                                     std::unique_ptr<XServerPixelBuffer> pixel_buffer, QObject* parent)
    : ScreenCapturer(LINUX_X11, parent),
      x_display_(std::move(display)),
      x_server_pixel_buffer_(std::move(pixel_buffer))
{
    LOG(INFO) << "Ctor";
    helper_.setLogGridSize(kLogGridSize);
}

ScreenCapturerX11::~ScreenCapturerX11()
{
    LOG(INFO) << "Dtor";
    if (x_display_)
    {
        x_display_->removeEventHandler(ConfigureNotify, this);
        if (use_damage_)
            x_display_->removeEventHandler(damage_event_base_ + XDamageNotify, this);
        if (use_randr_)
            x_display_->removeEventHandler(randr_event_base_ + RRScreenChangeNotify, this);
        if (has_xfixes_)
            x_display_->removeEventHandler(xfixes_event_base_ + XFixesCursorNotify, this);
    }
    deinitXlib();
    cursor_.reset();
    atom_cache_.reset();
    frames_[0].reset();
    frames_[1].reset();
    x_server_pixel_buffer_.reset();
    // Last: the other members' X resources were freed through it.
    x_display_.reset();
}

// static
ScreenCapturerX11* ScreenCapturerX11::create(QObject* parent)
{
    return create(std::make_unique<XServerPixelBuffer>(), parent);
}

// static
ScreenCapturerX11* ScreenCapturerX11::create(std::unique_ptr<XServerPixelBuffer> pixel_buffer,
                                             QObject* parent)
{
    // No capturer is made (nor its making logged) without a display to capture.
    std::shared_ptr<SharedXDisplay> display = SharedXDisplay::createDefault();
    if (!display)
    {
        if (g_start_failures.fail())
            LOG(ERROR) << "Unable to open the X display: no X11 screen capturer";
        return nullptr;
    }
    std::unique_ptr<ScreenCapturerX11> capturer(
        new ScreenCapturerX11(std::move(display), std::move(pixel_buffer), parent));
    if (!capturer->init())
    {
        if (g_start_failures.fail())
            LOG(ERROR) << "Unable to initialize X11 screen capturer";
        return nullptr;
    }
    g_start_failures.end();
    return capturer.release();
}

Display* ScreenCapturerX11::display() const
{
    return x_display_->display();
}

bool ScreenCapturerX11::init()
{
    atom_cache_ = std::make_unique<XAtomCache>(display());

    root_window_ = RootWindow(display(), DefaultScreen(display()));
    if (root_window_ == BadValue)
    {
        LOG_IF(ERROR, !g_start_failures.isOngoing()) << "Unable to get the root window";
        deinitXlib();
        return false;
    }

    gc_ = XCreateGC(display(), root_window_, 0, nullptr);
    if (!gc_)
    {
        LOG_IF(ERROR, !g_start_failures.isOngoing()) << "Unable to get graphics context";
        deinitXlib();
        return false;
    }

    x_display_->addEventHandler(ConfigureNotify, this);

    if (XFixesQueryExtension(display(), &xfixes_event_base_, &xfixes_error_base_))
    {
        LOG(INFO) << "X server supports XFixes";
        has_xfixes_ = true;
        // The server answers a client's XFIXES requests only after it has told its version.
        int major = 0;
        int minor = 0;
        XFixesQueryVersion(display(), &major, &minor);
    }
    else
    {
        LOG(INFO) << "X server does not support XFixes";
    }

    // Size changes of the root window arrive as ConfigureNotify.
    XSelectInput(display(), root_window_, StructureNotifyMask);

    if (has_xfixes_)
    {
        XFixesSelectCursorInput(display(), root_window_, XFixesDisplayCursorNotifyMask);
        x_display_->addEventHandler(xfixes_event_base_ + XFixesCursorNotify, this);
    }

    if (!x_server_pixel_buffer_->init(atom_cache_.get(), root_window_))
    {
        LOG_IF(ERROR, !g_start_failures.isOngoing()) << "Failed to initialize pixel buffer";
        return false;
    }

    desktop_rect_ = QRect(QPoint(0, 0), x_server_pixel_buffer_->windowRect().size());

    initXDamage();
    initXrandr();

    if (!selectScreen(preferredMonitor()))
        LOG(ERROR) << "Unable select screen";

    LOG(INFO) << "X11 screen capturer is initialized!";
    return true;
}

void ScreenCapturerX11::initXDamage()
{
    // Damage regions are read through XFIXES.
    if (!has_xfixes_)
        return;

    if (!XDamageQueryExtension(display(), &damage_event_base_, &damage_error_base_))
    {
        LOG(INFO) << "X server does not support XDamage";
        return;
    }

    damage_handle_ = XDamageCreate(display(), root_window_, XDamageReportNonEmpty);
    if (!damage_handle_)
    {
        LOG(ERROR) << "Unable to initialize XDamage";
        return;
    }

    damage_region_ = XFixesCreateRegion(display(), nullptr, 0);
    if (!damage_region_)
    {
        XDamageDestroy(display(), damage_handle_);
        damage_handle_ = 0;
        LOG(ERROR) << "Unable to create XFixes region";
        return;
    }

    x_display_->addEventHandler(damage_event_base_ + XDamageNotify, this);
    use_damage_ = true;
    LOG(INFO) << "Using XDamage extension";
}

void ScreenCapturerX11::initXrandr()
{
    int error_base = 0;
    int major = 0;
    int minor = 0;
    if (!XRRQueryExtension(display(), &randr_event_base_, &error_base) ||
        !XRRQueryVersion(display(), &major, &minor))
    {
        LOG(ERROR) << "X server does not support XRandR";
        return;
    }

    // Monitors came with 1.5.
    if (major < 1 || (major == 1 && minor < 5))
    {
        LOG(ERROR) << "XRandR entension is older than v1.5";
        return;
    }

    monitors_ = XRRGetMonitors(display(), root_window_, True, &num_monitors_);
    if (!monitors_)
    {
        num_monitors_ = 0;
        LOG(ERROR) << "Unable to link XRandR monitor functions";
        return;
    }

    use_randr_ = true;
    readMonitorLayout();
    LOG(INFO) << "Using XRandR extension v" << major << "." << minor;
    XRRSelectInput(display(), root_window_, RRScreenChangeNotifyMask);
    x_display_->addEventHandler(randr_event_base_ + RRScreenChangeNotify, this);
}

void ScreenCapturerX11::deinitXlib()
{
    if (monitors_)
    {
        XRRFreeMonitors(monitors_);
        monitors_ = nullptr;
        num_monitors_ = 0;
    }
    if (gc_)
    {
        XFreeGC(display(), gc_);
        gc_ = nullptr;
    }
    if (x_server_pixel_buffer_)
        x_server_pixel_buffer_->release();
    if (x_display_)
    {
        if (damage_handle_)
        {
            XDamageDestroy(display(), damage_handle_);
            damage_handle_ = 0;
        }
        if (damage_region_)
        {
            XFixesDestroyRegion(display(), damage_region_);
            damage_region_ = 0;
        }
    }
}

bool ScreenCapturerX11::handleXEvent(const XEvent& event)
{
    if (use_damage_ && event.type == damage_event_base_ + XDamageNotify)
    {
        // Collected at capture time.
        const XDamageNotifyEvent* damage_event = reinterpret_cast<const XDamageNotifyEvent*>(&event);
        return damage_event->damage == damage_handle_;
    }

    if (use_randr_ && event.type == randr_event_base_ + RRScreenChangeNotify)
    {
        XRRUpdateConfiguration(const_cast<XEvent*>(&event));
        updateMonitors();
        LOG(INFO) << "XRandR screen change event received";
        return true;
    }

    if (event.type == ConfigureNotify)
    {
        screenConfigurationChanged();
        return true;
    }

    if (has_xfixes_ && event.type == xfixes_event_base_ + XFixesCursorNotify)
    {
        // The server reads out only cursors whose creator is still connected; the serial and the
        // name are what remains of the others (the frames of an animated one come unnamed).
        const auto* notify = reinterpret_cast<const XFixesCursorNotifyEvent*>(&event);
        cursor_name_ = notify->cursor_name;
        cursor_serial_ = notify->cursor_serial;
        cursor_changed_ = true;
        return true;
    }

    return false;
}

int64_t ScreenCapturerX11::preferredMonitor() const
{
    if (!use_randr_ || num_monitors_ <= 0)
        return 0;
    for (int i = 0; i < num_monitors_; ++i)
    {
        if (monitors_[i].primary)
            return static_cast<int64_t>(monitors_[i].name);
    }
    return static_cast<int64_t>(monitors_[0].name);
}

void ScreenCapturerX11::updateMonitors()
{
    if (monitors_)
    {
        XRRFreeMonitors(monitors_);
        monitors_ = nullptr;
    }
    monitors_ = XRRGetMonitors(display(), root_window_, True, &num_monitors_);
    if (!monitors_)
        num_monitors_ = 0;

    readMonitorLayout();

    QRect new_rect;
    if (num_monitors_ == 0)
    {
        // Nothing to show but the root, as when capture starts without monitors.
        if (selected_monitor_name_ != 0)
            LOG(INFO) << "XRandR reports no monitors; capturing the root window";
        selected_monitor_name_ = 0;
        new_rect = desktop_rect_;
    }
    else if (selected_monitor_name_ == 0)
    {
        selected_monitor_name_ = preferredMonitor();
        LOG(INFO) << "XRandR monitors are back; selected source:" << selected_monitor_name_;
    }
    if (selected_monitor_name_ != 0)
        new_rect = selectedMonitorRect();

    if (new_rect != selected_monitor_rect_)
    {
        selected_monitor_rect_ = new_rect;
        dropFrames();
        helper_.clearInvalidRegion();
    }
}

void ScreenCapturerX11::readMonitorLayout()
{
    std::vector<std::pair<int64_t, QRect>> layout;
    for (int i = 0; i < num_monitors_; ++i)
    {
        const XRRMonitorInfo& monitor = monitors_[i];
        layout.emplace_back(static_cast<int64_t>(monitor.name),
                            QRect(monitor.x, monitor.y, monitor.width, monitor.height));
    }
    if (layout == monitor_layout_)
        return;
    monitor_layout_ = std::move(layout);
    ++screen_layout_serial_;
}

QRect ScreenCapturerX11::selectedMonitorRect() const
{
    const XRRMonitorInfo* found = nullptr;
    for (int i = 0; i < num_monitors_; ++i)
    {
        if (static_cast<int64_t>(monitors_[i].name) == selected_monitor_name_)
        {
            found = &monitors_[i];
            break;
        }
    }
    if (found && found->width > 0 && found->height > 0)
    {
        LOG(INFO) << "XRandR monitor" << selected_monitor_name_ << "rect updated";
        return QRect(found->x, found->y, found->width, found->height);
    }
    // The monitor stays selected while others remain: it may come back under the same name.
    LOG(INFO) << "XRandR selected monitor" << selected_monitor_name_ << "lost";
    return found ? QRect(found->x, found->y, found->width, found->height) : QRect();
}

bool ScreenCapturerX11::selectScreen(int64_t screen_id)
{
    dropFrames();

    if (use_randr_ && (num_monitors_ > 0 || screen_id != 0))
    {
        for (int i = 0; i < num_monitors_; ++i)
        {
            if (static_cast<int64_t>(monitors_[i].name) != screen_id)
                continue;
            LOG(INFO) << "XRandR selected source:" << screen_id;
            selected_monitor_name_ = screen_id;
            selected_monitor_rect_ =
                QRect(monitors_[i].x, monitors_[i].y, monitors_[i].width, monitors_[i].height);
            return true;
        }
        return false;
    }

    // Without RandR, or while it reports no monitors: the root.
    selected_monitor_name_ = 0;
    selected_monitor_rect_ = QRect(QPoint(0, 0), x_server_pixel_buffer_->windowRect().size());
    return true;
}

void ScreenCapturerX11::screenConfigurationChanged()
{
    dropFrames();
    helper_.clearInvalidRegion();

    if (!x_server_pixel_buffer_->init(atom_cache_.get(), DefaultRootWindow(display())))
        LOG(ERROR) << "Failed to initialize pixel buffer after screen configuration change";

    desktop_rect_ = QRect(QPoint(0, 0), x_server_pixel_buffer_->windowRect().size());

    // Monitors set by a client (RRSetMonitor) announce themselves only through this event, not
    // through a screen change notify: read them again here too.
    if (use_randr_)
        updateMonitors();
    else
        selected_monitor_rect_ = desktop_rect_;
}

int ScreenCapturerX11::screenCount()
{
    // Asked first in a capture cycle: a monitor gone since the last one is known before the
    // capture of this one tries to read it.
    if (use_randr_)
        x_display_->processPendingXEvents();
    return num_monitors_;
}

bool ScreenCapturerX11::screenList(ScreenList* screens)
{
    if (use_randr_)
        x_display_->processPendingXEvents();

    // Without RandR, or while it reports no monitors, the root is what is captured: it is the one
    // screen a console can be offered.
    if (!use_randr_ || num_monitors_ <= 0)
    {
        LOG(INFO) << (use_randr_ ? "No XRandR monitors" : "No XRandR")
                  << ", exposing single synthetic screen";
        Screen screen;
        screen.id = 0;
        screen.title = "Desktop";
        screen.position = QPoint(0, 0);
        screen.resolution = x_server_pixel_buffer_->windowRect().size();
        screen.dpi = kDefaultDpi;
        screen.is_primary = true;
        screens->screens.append(screen);
        return true;
    }

    for (int i = 0; i < num_monitors_; ++i)
    {
        const XRRMonitorInfo& monitor = monitors_[i];
        Screen screen;
        screen.id = static_cast<int64_t>(monitor.name);

        char* name = XGetAtomName(display(), monitor.name);
        screen.title = name ? QString::fromLocal8Bit(name) : QString("Unknown monitor");
        if (name)
            XFree(name);

        screen.position = QPoint(monitor.x, monitor.y);
        screen.resolution = QSize(monitor.width, monitor.height);
        screen.dpi = kDefaultDpi;
        screen.is_primary = monitor.primary;
        screens->screens.append(screen);
    }
    return true;
}

void ScreenCapturerX11::dropFrames()
{
    frames_[0].reset();
    frames_[1].reset();
    differ_.reset();
    current_frame_ = 0;
}

void ScreenCapturerX11::reset()
{
    dropFrames();
}

base::Frame* ScreenCapturerX11::captureFrame(Error* error)
{
    x_display_->processPendingXEvents();

    if (!x_server_pixel_buffer_->isInitialized())
    {
        LOG(ERROR) << "Pixel buffer is not initialized";
        *error = PERMANENT;
        return nullptr;
    }

    if (selected_monitor_rect_.isEmpty())
    {
        // The selected monitor went while others remain: a change of monitors, no failure. The
        // new layout's serial has the worker choose another.
        *error = TEMPORARY;
        return nullptr;
    }

    current_frame_ = (current_frame_ + 1) % 2;
    std::unique_ptr<base::FrameAligned>& current = frames_[current_frame_];
    if (!current)
    {
        current = base::FrameAligned::create(selected_monitor_rect_.size(), kFrameAlignment);
        if (!current)
        {
            LOG(ERROR) << "Unable to create frame";
            *error = TEMPORARY;
            return nullptr;
        }
        current->setTopLeft(selected_monitor_rect_.topLeft());
        current->setCapturerType(type());
    }

    base::Frame* frame = captureFrameImpl();
    if (!frame)
    {
        ++consecutive_failures_;
        // The damage taken from the server for this frame is gone: the next frame reads the
        // whole monitor, so no change is lost.
        dropFrames();
        if (consecutive_failures_ <= kMaxTemporaryFailures)
        {
            LOG(ERROR) << "Temporarily failed to capture screen";
            *error = TEMPORARY;
        }
        else
        {
            LOG(ERROR) << "Failed to capture screen" << consecutive_failures_ << "times in a row";
            *error = PERMANENT;
        }
        return nullptr;
    }

    consecutive_failures_ = 0;
    last_invalid_region_ = frame->updatedRegion();
    frame->updatedRegion().translate(-selected_monitor_rect_.left(), -selected_monitor_rect_.top());
    *error = SUCCEEDED;
    return frame;
}

base::Frame* ScreenCapturerX11::captureFrameImpl()
{
    base::Frame* frame = frames_[current_frame_].get();
    const bool have_previous = frames_[(current_frame_ + 1) % 2] != nullptr;

    helper_.setSizeMostRecent(x_server_pixel_buffer_->windowRect().size());

    if (use_damage_ && have_previous)
        synchronizeFrame();

    base::Region& updated_region = frame->updatedRegion();
    updated_region.clear();
    x_server_pixel_buffer_->synchronize();

    if (use_damage_ && have_previous)
    {
        XDamageSubtract(display(), damage_handle_, None, damage_region_);

        int rects_count = 0;
        XRectangle bounds;
        XRectangle* rects = XFixesFetchRegionAndBounds(display(), damage_region_, &rects_count, &bounds);
        for (int i = 0; i < rects_count; ++i)
            updated_region.addRect(QRect(rects[i].x, rects[i].y, rects[i].width, rects[i].height));
        if (rects)
            XFree(rects);

        helper_.invalidateRegion(updated_region);
        helper_.takeInvalidRegion(&updated_region);
        updated_region.intersect(selected_monitor_rect_);

        int shared_stride = 0;
        // Whole blocks of the frame: the comparison reads them all, and with a shared pixmap only
        // what is read from the server this frame is the screen as it is now.
        if (const uint8_t* shared =
                x_server_pixel_buffer_->readShared(blocksAround(updated_region), &shared_stride))
        {
            // The server's copy is compared with the frame, which shows the screen as it was, and
            // only the blocks that changed are copied: a client that repaints its whole window
            // would otherwise cost a copy of all of it every frame, as much as the comparison.
            const uint8_t* monitor = shared +
                                     static_cast<ptrdiff_t>(selected_monitor_rect_.top()) * shared_stride +
                                     selected_monitor_rect_.left() * 4;
            narrowToChangedBlocks(frame->frameData(), monitor, shared_stride, &updated_region);
            for (const QRect& rect : updated_region)
                x_server_pixel_buffer_->copyShared(rect, frame);
            return frame;
        }

        for (const QRect& rect : updated_region)
        {
            if (!x_server_pixel_buffer_->captureRect(rect, frame))
                return nullptr;
        }
        const base::Frame* previous = frames_[(current_frame_ + 1) % 2].get();
        narrowToChangedBlocks(previous->frameData(), frame->frameData(), frame->stride(), &updated_region);
    }
    else
    {
        if (!x_server_pixel_buffer_->captureRect(selected_monitor_rect_, frame))
            return nullptr;
        updated_region = selected_monitor_rect_;
    }
    return frame;
}

base::Region ScreenCapturerX11::blocksAround(const base::Region& region) const
{
    constexpr int kBlock = base::Differ::kBlockSize;
    const QPoint origin = selected_monitor_rect_.topLeft();
    base::Region blocks;
    for (const QRect& rect : region)
    {
        const QRect in_frame = rect.translated(-origin);
        QRect aligned;
        aligned.setCoords(in_frame.left() / kBlock * kBlock, in_frame.top() / kBlock * kBlock,
                          (in_frame.right() / kBlock + 1) * kBlock - 1,
                          (in_frame.bottom() / kBlock + 1) * kBlock - 1);
        blocks.addRect(aligned.translated(origin));
    }
    blocks.intersect(selected_monitor_rect_);
    return blocks;
}

void ScreenCapturerX11::narrowToChangedBlocks(const uint8_t* before, const uint8_t* after, int after_stride,
                                              base::Region* updated_region)
{
    // A client that repaints its whole window damages all of it while a few blocks change: the
    // encoder is given only those. The frame equals the one before outside the damage, so only
    // the damaged blocks are compared.
    const base::Frame* current = frames_[current_frame_].get();
    if (!differ_ || differ_after_stride_ != after_stride)
    {
        differ_ = std::make_unique<base::Differ>(current->size(), current->stride(), after_stride);
        differ_after_stride_ = after_stride;
    }

    const QPoint origin = selected_monitor_rect_.topLeft();
    updated_region->translate(-origin.x(), -origin.y());
    base::Region changed;
    differ_->calcDirtyRegionWithin(before, after, *updated_region, &changed);
    changed.translate(origin.x(), origin.y());
    *updated_region = std::move(changed);
}

void ScreenCapturerX11::synchronizeFrame()
{
    const base::Frame* previous = frames_[(current_frame_ + 1) % 2].get();
    base::Frame* current = frames_[current_frame_].get();

    for (const QRect& rect : last_invalid_region_)
    {
        if (!selected_monitor_rect_.contains(rect))
            continue;
        const QRect in_frame = rect.translated(-selected_monitor_rect_.topLeft());
        current->copyPixelsFrom(*previous, in_frame.topLeft(), in_frame);
    }
}

const base::MouseCursor* ScreenCapturerX11::captureCursor()
{
    if (!has_xfixes_ || !cursor_changed_)
        return nullptr;
    // A shape that cannot be read now is not read again before the cursor changes.
    cursor_changed_ = false;

    unsigned long serial = 0;
    std::unique_ptr<base::MouseCursor> cursor = readCurrentCursor(&serial);
    if (cursor)
        shapes_read_.remember(serial, *cursor);
    // A frame of an animated cursor whose creator left has neither image nor name: it is found
    // by its serial if it was read while the creator was there.
    const bool read_now = cursor != nullptr;
    bool from_server = read_now;
    if (!cursor)
    {
        cursor = shapes_read_.recall(cursor_serial_);
        from_server = cursor != nullptr;
    }
    if (!cursor)
        cursor = XNamedCursor::load(display(), cursor_name_);
    if (!cursor)
    {
        if (!cursor_failure_logged_)
            LOG(ERROR) << "XFixesGetCursorImage failed";
        cursor_failure_logged_ = true;
        // Unreadable and unnamed after a shape the server gave: a frame of that animation not read
        // while its creator was there. The frame shown keeps its place until a known one comes.
        if (fallback_cursor_sent_ || (server_shape_shown_ && cursor_name_ == None))
            return nullptr;
        // Before the first notify no name is known, and the frames of an animated cursor whose
        // creator left before any was read are unnamed: the console gets the arrow rather than
        // keep a shape that is gone or have none at all.
        cursor = XNamedCursor::loadDefault(display());
        if (!cursor)
            return nullptr;
        fallback_cursor_sent_ = true;
    }
    else
    {
        // A shape recalled or loaded by name is no end of the server's refusals.
        if (read_now)
            cursor_failure_logged_ = false;
        fallback_cursor_sent_ = false;
    }
    server_shape_shown_ = from_server;
    cursor_ = std::move(cursor);
    return cursor_.get();
}

std::unique_ptr<base::MouseCursor> ScreenCapturerX11::readCurrentCursor(unsigned long* serial)
{
    XFixesCursorImage* image = nullptr;
    {
        XErrorTrap error_trap(display());
        image = XFixesGetCursorImage(display());
        if (error_trap.lastErrorAndDisable() != 0 && image)
        {
            XFree(image);
            image = nullptr;
        }
    }
    if (!image)
        return nullptr;

    const QSize size(image->width, image->height);
    if (size.isEmpty())
    {
        LOG(ERROR) << "Invalid cursor size:" << size;
        XFree(image);
        return nullptr;
    }

    const qsizetype pixel_count = qsizetype(size.width()) * size.height();
    QByteArray pixels(pixel_count * 4, Qt::Uninitialized);
    uint32_t* destination = reinterpret_cast<uint32_t*>(pixels.data());
    // ARGB as a number per pixel (in an unsigned long): B, G, R, A in memory.
    for (qsizetype i = 0; i < pixel_count; ++i)
        destination[i] = static_cast<uint32_t>(image->pixels[i]);

    const QPoint hotspot(std::min<int>(image->xhot, size.width()), std::min<int>(image->yhot, size.height()));
    *serial = image->cursor_serial;
    XFree(image);
    return std::make_unique<base::MouseCursor>(std::move(pixels), size, hotspot, kDefaultDpi);
}

QPoint ScreenCapturerX11::cursorPosition()
{
    Window root;
    Window child;
    int root_x = 0;
    int root_y = 0;
    int window_x = 0;
    int window_y = 0;
    unsigned int mask = 0;

    XErrorTrap error_trap(display());
    const Bool ok =
        XQueryPointer(display(), root_window_, &root, &child, &root_x, &root_y, &window_x, &window_y, &mask);
    if (!ok || error_trap.lastErrorAndDisable() != 0)
    {
        LOG(ERROR) << "XQueryPointer failed";
        return QPoint(0, 0);
    }
    return QPoint(root_x - selected_monitor_rect_.left(), root_y - selected_monitor_rect_.top());
}

void ScreenCapturerX11::resetCursorCache()
{
    cursor_changed_ = true;
    fallback_cursor_sent_ = false;
}

} // namespace host
