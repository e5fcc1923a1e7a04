#ifndef HOST_DESKTOP_CAPTURE_SCREEN_CAPTURER_X11_H
#define HOST_DESKTOP_CAPTURE_SCREEN_CAPTURER_X11_H

#include <memory>
#include <utility>
#include <vector>

#include "base/desktop/region.h"
#include "host/desktop/capture/cursor_shape_memory.h"
#include "host/desktop/capture/screen_capturer.h"
#include "host/desktop/capture/screen_capturer_helper.h"
#include "host/linux/shared_x_display.h"

typedef struct _XGC* GC;
struct _XRRMonitorInfo;

namespace base {
class Differ;
class FrameAligned;
} // namespace base

namespace host {

class XAtomCache;
class XServerPixelBuffer;

// Captures the X display named by DISPLAY: pixels through the pixel buffer, changed areas from
// DAMAGE narrowed to the blocks whose pixels differ from the frame before, cursor shapes from
// XFIXES, monitors from RANDR 1.5. X events take effect only inside
// captureFrame and screenList.
class ScreenCapturerX11 final : public ScreenCapturer, public SharedXDisplay::XEventHandler
{
    Q_OBJECT

public:
    ~ScreenCapturerX11() final;

    // Null when the display or one of the required requests fails.
    static ScreenCapturerX11* create(QObject* parent);
    // The same with a pixel buffer of the caller's: a seam for reads that fail.
    static ScreenCapturerX11* create(std::unique_ptr<XServerPixelBuffer> pixel_buffer, QObject* parent);

    int screenCount() final;
    uint64_t screenLayoutSerial() final { return screen_layout_serial_; }
    bool screenList(ScreenList* screens) final;
    bool selectScreen(int64_t screen_id) final;
    int64_t currentScreen() const final { return selected_monitor_name_; }
    base::Frame* captureFrame(Error* error) final;
    const base::MouseCursor* captureCursor() final;
    QPoint cursorPosition() final;
    void resetCursorCache() final;
    QRect desktopRect() const final { return desktop_rect_; }
    QRect currentScreenRect() const final { return selected_monitor_rect_; }
    void reset() final;

    bool handleXEvent(const XEvent& event) final;

    // Root coordinates: the updated region of the last successful capture.
    const base::Region& lastInvalidRegion() const { return last_invalid_region_; }

private:
    ScreenCapturerX11(std::shared_ptr<SharedXDisplay> display,
                      std::unique_ptr<XServerPixelBuffer> pixel_buffer, QObject* parent);

    bool init();
    void initXDamage();
    void initXrandr();
    void deinitXlib();
    void updateMonitors();
    // The monitor a new capture starts on: the primary, else the first; 0 (the root) when none.
    int64_t preferredMonitor() const;
    // The selected monitor's area in the root; empty while it is gone.
    QRect selectedMonitorRect() const;
    // Moves the layout serial on when the monitors read last differ from those before.
    void readMonitorLayout();
    void screenConfigurationChanged();
    void dropFrames();
    base::Frame* captureFrameImpl();
    void synchronizeFrame();
    // The differ's blocks of the frame that |region| (root coordinates) touches, in the monitor.
    base::Region blocksAround(const base::Region& region) const;
    // The blocks of |updated_region| (root coordinates) in which the frame's pixels |before|
    // differ from |after|, whose rows lie |after_stride| apart.
    void narrowToChangedBlocks(const uint8_t* before, const uint8_t* after, int after_stride,
                               base::Region* updated_region);
    // The cursor on screen now, read from the server, and its serial; null when the server refuses it.
    std::unique_ptr<base::MouseCursor> readCurrentCursor(unsigned long* serial);
    Display* display() const;

    std::shared_ptr<SharedXDisplay> x_display_;
    GC gc_ = nullptr;
    unsigned long root_window_ = 0;

    bool use_randr_ = false;
    int randr_event_base_ = 0;
    _XRRMonitorInfo* monitors_ = nullptr;
    int num_monitors_ = 0;
    // Each monitor's name and area, as last read.
    std::vector<std::pair<int64_t, QRect>> monitor_layout_;
    uint64_t screen_layout_serial_ = 0;
    QRect selected_monitor_rect_;
    QRect desktop_rect_;
    int64_t selected_monitor_name_ = 0;

    bool has_xfixes_ = false;
    int xfixes_event_base_ = -1;
    int xfixes_error_base_ = -1;
    bool cursor_changed_ = true;
    // Of the cursor the last notify announced; None when unnamed or before any notify.
    unsigned long cursor_name_ = 0;
    unsigned long cursor_serial_ = 0;
    CursorShapeMemory shapes_read_;
    bool cursor_failure_logged_ = false;
    // The arrow went out in place of a shape that cannot be read; not again until one can.
    bool fallback_cursor_sent_ = false;
    // The shape out last is one the server gave, now or while its creator was there.
    bool server_shape_shown_ = false;

    bool use_damage_ = false;
    unsigned long damage_handle_ = 0;
    int damage_event_base_ = -1;
    int damage_error_base_ = -1;
    unsigned long damage_region_ = 0;

    std::unique_ptr<XServerPixelBuffer> x_server_pixel_buffer_;
    ScreenCapturerHelper helper_;

    std::unique_ptr<base::FrameAligned> frames_[2];
    int current_frame_ = 0;
    base::Region last_invalid_region_;
    // For the geometry of the frames and of what they are compared with; made anew with them.
    std::unique_ptr<base::Differ> differ_;
    int differ_after_stride_ = 0;
    int consecutive_failures_ = 0;

    std::unique_ptr<XAtomCache> atom_cache_;
    std::unique_ptr<base::MouseCursor> cursor_;
};

} // namespace host

#endif // HOST_DESKTOP_CAPTURE_SCREEN_CAPTURER_X11_H
